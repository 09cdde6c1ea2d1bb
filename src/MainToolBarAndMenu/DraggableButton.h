#pragma once

#include "Button.h"

#include <QByteArray>
#include <QPoint>
#include <QString>

// A button of the components palette: dragging it carries its data, a click
// adds that data to the page shown.
class DraggableButton : public Button
{
    Q_OBJECT
public:
    DraggableButton(QWidget *parent, int buttonKind);

    void setDragData(const QString &mimeType, const QByteArray &data);
    int buttonKind() const { return mButtonKind; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void onClicked();

    int mButtonKind;
    QString mMimeType;
    QByteArray mData;
    QPoint mPressPos;
};
