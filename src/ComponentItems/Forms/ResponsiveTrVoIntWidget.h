#pragma once

#include "SmtResponsiveValue_Int.h"

#include <QList>
#include <QWidget>

class CheckBoxSwitch;
class LineEdit;
class QComboBox;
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
    // with a decimal separator is shown refused and not taken.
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

    CheckBoxSwitch *mSwitch;
    QStackedWidget *mStack;
    QComboBox *mCombo;
    LineEdit *mLineEdit;
    SmtResponsiveValue_Int mValue;
    SmtResponsiveValue_Int *mBound = nullptr;
    int mDefaultValue = 10;
    int mMinimum = 0;
    int mMaximum = 16000;
};
