#pragma once

#include "Serializable.h"
#include "SmtResponsiveValue_Int.h"

// How a rich text is laid out in its box: horizontal alignment of its
// lines, vertical alignment of the text in the box and the margin between
// text and box (per screen).
class SmtParagraphStyle : public Serializable
{
    S_OBJECT(SmtParagraphStyle)
public:
    enum class Align { Left = 0, Center = 1, Right = 2, Justify = 3 };
    enum class VAlign { Top = 0, Middle = 1, Bottom = 2 };

    SmtParagraphStyle();

    Align align() const { return static_cast<Align>(mAlign); }
    void setAlign(Align align) { mAlign = static_cast<int>(align); }
    // The vertical alignment, the same on every screen: 0 top, 1 middle, 2 bottom.
    int currentVaLignNoResponsive() const { return mVAlign.computedValue(QString(), 0); }
    void setVerticalAlign(VAlign align) { mVAlign.setNoRespValue(static_cast<int>(align)); }
    SmtResponsiveValue_Int &margin() { return mMargin; }
    const SmtResponsiveValue_Int &margin() const { return mMargin; }

    void sync() override;

private:
    int mAlign = 0;
    SmtResponsiveValue_Int mVAlign;
    SmtResponsiveValue_Int mMargin;
};
