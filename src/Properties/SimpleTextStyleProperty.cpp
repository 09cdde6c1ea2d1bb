/*
 * Writes a label's font and its alignment as separate sets of CSS properties, so an owner can put
 * them in different blocks. The importance flag applies to the font properties alone.
 */
#include "SimpleTextStyleProperty.h"

#include "FormatTextProperties.h"
#include "SContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"

void SimpleTextStyleProperty::writeFontCss(CssBlock &block, bool important) const
{
    // The family goes through the text formats' writer, which quotes it and
    // refuses a family that could close the declaration or the style element.
    const QString family =
        FormatTextProperties::propToCssValue(FormatTextProperties::FONT_FAMILY, mFontFamily);
    // An empty result means the family was refused; weight and style are still written, and no
    // font-family is set here.
    if (!family.isEmpty())
        block.setProperty(QStringLiteral("font-family"), family, important);
    block.setProperty(QStringLiteral("font-weight"), QString::number(mWeight), important);
    block.setProperty(QStringLiteral("font-style"),
                      mItalic ? QStringLiteral("italic") : QStringLiteral("normal"), important);
}

void SimpleTextStyleProperty::writeAlignCss(CssBlock &block) const
{
    // Centre is the starting value, so an unknown stored alignment also ends up centred.
    QString value = QStringLiteral("center");
    if (mAlign == int(Align::Left))
        value = QStringLiteral("flex-start");
    else if (mAlign == int(Align::Right))
        value = QStringLiteral("flex-end");
    block.setProperty(QStringLiteral("justify-content"), value, false);
}

void SimpleTextStyleProperty::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("align"), mAlign);
    c.sync(QStringLiteral("ffamily"), mFontFamily);
    // Weight is the one field synced with a range; the alignment number is passed without one.
    c.sync(QStringLiteral("weight"), mWeight, WEIGHT_RANGE);
    c.sync(QStringLiteral("italic"), mItalic);
    c.sync(QStringLiteral("underline"), mUnderline);
}
