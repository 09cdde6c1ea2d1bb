#pragma once

#include <QWidget>

class ImagePositionWidget;

// One cell of the lock-point chooser: a dot, lit when selected or hovered,
// faded when disabled. A press on an enabled cell selects it through its owner.
class ImagePositionItemWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ImagePositionItemWidget(ImagePositionWidget *owner);

    bool isSelected() const { return mSelected; }
    void setSelected(bool selected);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    ImagePositionWidget *mOwner;
    bool mHovered = false;
    bool mSelected = false;
};
