#include "TextFormatScreens.h"

#include "SContext.h"

void TextFormatScreens::setScreenProperties(const ScreenResponsive &screen,
                                            const FormatTextProperties &properties)
{
    mPropsByScreens.insert(screen, properties);
    for (auto it = mPropsByScreens.begin(); it != mPropsByScreens.end(); ++it) {
        if (it.key() == screen)
            continue;
        for (int key : properties.uniqueCssKeys()) {
            if (key != FormatTextProperties::FONT_SIZE)
                it.value().setValue(key, properties.value(key));
        }
    }
}

void TextFormatScreens::deriveScreen(const ScreenResponsive &source, const ScreenResponsive &target,
                                     double factor)
{
    // The target takes every property of the source, the size scaled: only
    // the size differs between screens.
    FormatTextProperties derived = value(source);
    if (derived.contains(FormatTextProperties::FONT_SIZE))
        derived.setValue(FormatTextProperties::FONT_SIZE,
                         FormatTextProperties::convertFontSizeWithFactor(
                             derived.value(FormatTextProperties::FONT_SIZE), factor));
    setScreenProperties(target, derived);
}

void TextFormatScreens::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("props_by_screens"), mPropsByScreens);
}
