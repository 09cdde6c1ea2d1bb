#pragma once

#include <QWidget>

class ImagePicker;
class QComboBox;
class RollOverProperty;
class SmtButtonTrVo;

// Chooses the picture a picture component shows while the pointer is over
// it. On the maker's machines it also shows the overlay type chooser and
// the button that edits the overlay text.
class RollOverWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RollOverWidget(QWidget *parent = nullptr);

    // The property edited from now on (owned by the component; null: none),
    // shown without any signal.
    void bindProperty(RollOverProperty *property);
    ImagePicker *picker() const { return mPicker; }
    // Null on an ordinary machine.
    QComboBox *typeCombo() const { return mTypeCombo; }
    // Null on an ordinary machine.
    SmtButtonTrVo *textButton() const { return mTextButton; }

signals:
    void modified();

public slots:
    void onToggled(bool checked);

private:
    RollOverProperty *mProperty = nullptr;
    QComboBox *mTypeCombo = nullptr;
    ImagePicker *mPicker;
    SmtButtonTrVo *mTextButton = nullptr;
};
