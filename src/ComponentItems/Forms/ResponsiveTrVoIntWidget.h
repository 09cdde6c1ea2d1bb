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
// change; the bound value belongs to the caller.
class ResponsiveTrVoIntWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ResponsiveTrVoIntWidget(QWidget *parent = nullptr);

    // The value used when the typed text is not a number; a number typed
    // with a decimal separator is shown refused and not taken: the value
    // held before the typing is stored again, and shown once the edit ends.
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
    int clamped(int value) const;
    // Follows the typing in the field (the combo's or the line edit).
    void followTyping(QLineEdit *field);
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
