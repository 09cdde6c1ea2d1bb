#include "TextFormat.h"

#include "SContext.h"

bool TextFormat::hasScreen(const ScreenResponsive &screen) const
{
    for (const TextFormatScreens &screens : mMap) {
        if (screens.hasScreen(screen))
            return true;
    }
    return false;
}

void TextFormat::removeScreen(const ScreenResponsive &screen)
{
    for (TextFormatScreens &screens : mMap)
        screens.removeScreen(screen);
}

void TextFormat::setProperties(const TextFormatClass &formatClass, const ScreenResponsive &screen,
                               const FormatTextProperties &properties)
{
    mMap[formatClass].setScreenProperties(screen, properties);
}

void TextFormat::removeEmptyClasses()
{
    for (auto it = mMap.begin(); it != mMap.end();) {
        if (it.value().isEmpty())
            it = mMap.erase(it);
        else
            ++it;
    }
}

bool TextFormat::convertScreen(const TextFormatConversion &conversion)
{
    bool changed = false;
    for (TextFormatScreens &screens : mMap) {
        const FormatTextProperties source = screens.value(conversion.source);
        FormatTextProperties &target = screens.properties(conversion.target);
        if (conversion.scaleFontSizes) {
            target = source;
            if (target.contains(conversion.key)) {
                target.setValue(conversion.key, FormatTextProperties::convertFontSizeWithFactor(
                                                    source.value(conversion.key), conversion.factor()));
                changed = true;
            }
        } else {
            target.copyCssExcept(source, {conversion.key});
        }
    }
    return changed;
}

void TextFormat::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("map"), mMap);
}
