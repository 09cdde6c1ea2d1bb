#pragma once

#include <QRectF>

class ScreenResponsive;

// The size of the page shown on the scene, in page pixels: the current
// screen's width and the page's height on that screen.
class ScenePageSize
{
public:
    int height() const { return mHeight; }
    void setHeight(int height) { mHeight = height; }
    int width() const { return mWidth; }
    // Takes the screen's width and returns it.
    int setWidth(const ScreenResponsive &screen);

    QRectF rect() const { return QRectF(0, 0, mWidth, mHeight); }
    // The span of full-width banners: 100 pixels beyond each side of the page.
    QRectF fullWidthRect() const { return QRectF(-100, 0, mWidth + 200, mHeight); }
    Qt::Alignment horizontalAlignment() const { return Qt::AlignHCenter; }

private:
    int mHeight = 700;
    int mWidth = 960;
};
