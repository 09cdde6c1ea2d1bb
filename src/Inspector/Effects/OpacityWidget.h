#pragma once

#include <QWidget>

class OpacityProperty;
class SliderSpinBox;

// Edits the opacity of a component, in percent.
class OpacityWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OpacityWidget(QWidget *parent = nullptr);

    // The property edited from now on (owned by the component; null: none).
    void bindProperty(OpacityProperty *property);
    SliderSpinBox *sliderSpinBox() const { return mSliderSpinBox; }

signals:
    void modified();

public slots:
    void onToggled(bool checked);

private:
    OpacityProperty *mProperty = nullptr;
    SliderSpinBox *mSliderSpinBox;
};
