#pragma once

#include "NumberRange.h"
#include "Properties/WColorRGBA.h"
#include "Serializable.h"

#include <QList>

class CssBlock;

// The border of a component's element. Widths and colours hold one entry
// for all four sides, or four entries: top, right, bottom, left. Any other
// count is kept as read and served by the index rule of width() and color().
class BorderProperty : public Serializable
{
    S_OBJECT(BorderProperty)
public:
    // What the border field accepts for a side.
    static constexpr NumberRange WIDTH_RANGE{0, 99};

    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool on) { mEnabled = on; }
    QList<int> &widths() { return mWidths; }
    const QList<int> &widths() const { return mWidths; }
    QList<WColorRGBA> &colors() { return mColors; }
    const QList<WColorRGBA> &colors() const { return mColors; }

    // The width or colour of a side; an index outside the list reads entry
    // 0, an empty list 0 or an unset colour.
    int width(int side) const;
    WColorRGBA color(int side) const;
    // "top", "right", "bottom", "left" for sides 0 to 3.
    static QString sideName(int side);
    // One value for all sides: a non-empty list of any size but 4, or four
    // equal entries. Also the rule of corner radii.
    static bool hasUniformWidths(const QList<int> &widths);
    static bool hasUniformColors(const QList<WColorRGBA> &colors);

    // The border and, with it, a negative margin of the same width, so that
    // the border does not move the element's content; nothing while disabled.
    void writeCss(CssBlock &block) const;
    // The same with a positive margin.
    void writeCssPositiveMargin(CssBlock &block) const;

    void sync() override;

private:
    void writeBorderCss(CssBlock &block, const QString &marginSign) const;

    bool mEnabled = false;
    QList<int> mWidths{1};
    QList<WColorRGBA> mColors;
};
