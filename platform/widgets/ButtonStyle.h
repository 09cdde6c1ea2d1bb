#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

// The look of a Button: its picture (an icon path or a pixmap), its inner
// spacing and the colours of its states. An invalid colour leaves that part
// of the look to the platform style.
class ButtonStyle
{
public:
    QString iconPath() const { return mIconPath; }
    void setIconPath(const QString &path) { mIconPath = path; }
    QPixmap pixmap() const { return mPixmap; }
    void setPixmap(const QPixmap &pixmap) { mPixmap = pixmap; }
    int padding() const { return mPadding; }
    void setPadding(int padding) { mPadding = padding; }

    QColor textColor;
    QColor textHoverColor;
    QColor backgroundColor;
    QColor backgroundHoverColor;
    QColor backgroundPressedColor;
    QColor borderColor;

private:
    QString mIconPath;
    QPixmap mPixmap;
    int mPadding = -1;
};
