#pragma once

#include "NumberRange.h"
#include "Serializable.h"

class CssBlock;

// The one-line text style of a label (buttons, menus, form inputs, search
// fields): family, weight, italic, underline and alignment. Underline is
// kept and edited by the owners; the CSS writers here leave it out.
class SimpleTextStyleProperty : public Serializable
{
    S_OBJECT(SimpleTextStyleProperty)
public:
    enum class Align { Left = 1, Center = 2, Right = 3 };
    // The weights a font offers in the weight list.
    static constexpr NumberRange WEIGHT_RANGE{100, 900};

    int align() const { return mAlign; }
    void setAlign(int align) { mAlign = align; }
    QString fontFamily() const { return mFontFamily; }
    void setFontFamily(const QString &family) { mFontFamily = family; }
    int weight() const { return mWeight; }
    void setWeight(int weight) { mWeight = weight; }
    bool isItalic() const { return mItalic; }
    void setItalic(bool italic) { mItalic = italic; }
    bool isUnderline() const { return mUnderline; }
    void setUnderline(bool underline) { mUnderline = underline; }

    // "font-family" (quoted; left out when the family cannot be written as
    // CSS), "font-weight" and "font-style".
    void writeFontCss(CssBlock &block, bool important) const;
    // "justify-content": left "flex-start", right "flex-end", any other "center".
    void writeAlignCss(CssBlock &block) const;

    void sync() override;

private:
    int mAlign = int(Align::Center);
    QString mFontFamily = QStringLiteral("Arial");
    int mWeight = 400;
    bool mItalic = false;
    bool mUnderline = false;
};
