#pragma once

#include "SmtResponsiveValue_Int.h"

#include <QList>
#include <QWidget>

class CheckBoxSwitch;
class LineEdit;
class QComboBox;
class QLineEdit;
class QStackedWidget;

// Edits a per-screen integer (a font size, a picture size): one value for
// every screen or one per screen, in an editable combo of preset values or
// in a line edit. Keeps a copy of the bound value, written through on every
// change; the bound value belongs to the caller. A typed text is read as
// every number field reads it (InputValidator::readWholeNumber, the unit
// px allowed after the number): a text that is not a whole number of the
// range stays in sight, refused, puts back the value held before the
// typing, and the end of the edit shows that value again (NumberTyping).
class ResponsiveTrVoIntWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ResponsiveTrVoIntWidget(QWidget *parent = nullptr);

    // The value shown while none is stored.
    void setDefaultValue(int value);
    void setRange(int minimum, int maximum);
    // Sets the bounds and the default and shows the combo, refilled with
    // one "%1px" entry per value.
    void setPresetValues(const QList<int> &values, int minimum, int maximum, int defaultValue);
    // Binds the value (null unbinds) and shows it.
    void setResponsiveValue(SmtResponsiveValue_Int *value);

    QComboBox *comboBox() const { return mCombo; }
    LineEdit *lineEdit() const { return mLineEdit; }
    CheckBoxSwitch *perScreenSwitch() const { return mSwitch; }

signals:
    void fontSizeChanged(SmtResponsiveValue_Int value);
    void modified();

public slots:
    void onToggleChange(bool perScreen);
    void onValueChange(QString text);

private:
    void refreshDisplay();
    void writeBack();
    // The typed text as a number of the range; false when it is refused.
    bool readTyped(const QString &text, int *value) const;
    // Follows the typing in the line edit (the combo's, or the line edit of
    // the other page) of the field that takes its keys.
    void followTyping(QLineEdit *edit, QWidget *field);
    void putBackValueBeforeTyping();
    void showStoredValue();

    CheckBoxSwitch *mSwitch;
    QStackedWidget *mStack;
    QComboBox *mCombo;
    LineEdit *mLineEdit;
    SmtResponsiveValue_Int mValue;
    SmtResponsiveValue_Int mValueBeforeTyping;
    // A typed number was stored since the typing began.
    bool mTypedValueStored = false;
    SmtResponsiveValue_Int *mBound = nullptr;
    int mDefaultValue = 10;
    int mMinimum = 0;
    int mMaximum = 16000;
};
