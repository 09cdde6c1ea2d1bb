#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

// The look of a Button: its picture (an icon path or a pixmap), its sizes
// and the colours of its states. An invalid colour or a size of -1 leaves
// that part of the look to the platform style. The picture is shown as it
// is: callers tint it themselves when they want it in one colour.
class ButtonStyle
{
public:
    ButtonStyle() = default;
    // The four main colours, in field order.
    ButtonStyle(const QColor &background, const QColor &backgroundHover, const QColor &backgroundPressed,
                const QColor &text)
        : backgroundColor(background)
        , backgroundHoverColor(backgroundHover)
        , backgroundPressedColor(backgroundPressed)
        , textColor(text)
    {}

    QString iconPath() const { return mIconPath; }
    void setIconPath(const QString &path) { mIconPath = path; }
    QPixmap pixmap() const { return mPixmap; }
    void setPixmap(const QPixmap &pixmap) { mPixmap = pixmap; }
    // Inner spacing on every side.
    int padding() const { return mPadding; }
    void setPadding(int padding) { mPadding = padding; }

    QColor backgroundColor;
    QColor backgroundHoverColor;
    QColor backgroundPressedColor;
    // The background of a checkable button while it is checked.
    QColor backgroundCheckedColor;
    QColor textColor;
    QColor textHoverColor;
    QColor borderColor;
    int textPixelSize = -1;
    // Replaces the padding on the left and the right.
    int horizontalPadding = -1;
    int borderRadius = -1;
    // Appended to the style sheet built from the members.
    QString styleSheet;

private:
    QString mIconPath;
    QPixmap mPixmap;
    int mPadding = -1;
};
