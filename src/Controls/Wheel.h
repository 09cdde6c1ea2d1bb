#pragma once

#include <QPixmap>
#include <QWidget>

// A round control whose anchor points at an angle: whole degrees 0 to 359,
// clockwise from three o'clock. A press or a drag points it at the cursor.
class Wheel : public QWidget
{
    Q_OBJECT
public:
    explicit Wheel(QWidget *parent = nullptr);

    int value() const { return mValue; }
    void setValueMuted(int angle);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void valueChanged(int value);
    void modified();

public slots:
    // Shows the angle brought into 0..359; announces nothing.
    void setValue(int angle);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QRectF wheelSquare() const;
    int angleAt(const QPointF &point) const;
    void pointAt(const QPointF &point);

    int mValue = 0;
    QPixmap mWheel;
    QPixmap mAnchor;
    QPixmap mWheelDisabled;
    QPixmap mAnchorDisabled;
};
