#pragma once

#include <QWidget>

class QComboBox;
class QSpinBox;

// The content of the text-wrap box: the list of wrap modes (each entry's
// data is its mode) and the wrap margin of the current screen.
class TextWrappingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TextWrappingWidget(QWidget *parent = nullptr);

    QComboBox *modeList() const { return mModes; }
    QSpinBox *marginSpin() const { return mMargin; }

signals:
    // The user chose a mode in the list.
    void valueChanged();
    void marginChanged();
    void modified();

private:
    QComboBox *mModes;
    QSpinBox *mMargin;
};
