#pragma once

#include <QWidget>

class LeftToolbar;

// Holds one button of the left tool bar and marks it, when selected, with
// a light square behind it.
class LeftButtonWrapWidget : public QWidget
{
    Q_OBJECT
public:
    explicit LeftButtonWrapWidget(LeftToolbar *parent);

    void setSelected(bool selected);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool mSelected = false;
};
