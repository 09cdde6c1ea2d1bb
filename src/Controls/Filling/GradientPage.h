#pragma once

#include <QWidget>

class GradientCtrl;
class WGradient;

// The fill chooser's page of a gradient: one gradient control.
class GradientPage : public QWidget
{
    Q_OBJECT
public:
    // gradient: the gradient edited (owned by the component).
    GradientPage(QWidget *parent, WGradient *gradient);

    GradientCtrl *gradientCtrl() const { return mControl; }

signals:
    void modified();

private:
    GradientCtrl *mControl;
};
