#include "TextFormatScreens.h"

#include "SContext.h"

void TextFormatScreens::setScreenProperties(const ScreenResponsive &screen,
                                            const FormatTextProperties &properties)
{
    mPropsByScreens.insert(screen, properties);
    if (mPropsByScreens.size() == 1)
        return;
    const QList<int> keys = properties.uniqueCssKeys();
    for (auto it = mPropsByScreens.begin(); it != mPropsByScreens.end(); ++it) {
        if (it.key() == screen)
            continue;
        for (int key : keys) {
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

const FormatTextProperties *TextFormatScreens::find(const ScreenResponsive &screen) const
{
    // Most often the screen is held under its very key: comparing the few
    // keys is quicker than working out their widths.
    const QString key = screen.key();
    for (auto it = mPropsByScreens.cbegin(); it != mPropsByScreens.cend(); ++it) {
        if (it.key().key() == key)
            return &it.value();
    }
    const auto it = mPropsByScreens.constFind(screen);
    return it == mPropsByScreens.constEnd() ? nullptr : &it.value();
}

bool TextFormatScreens::holdsKey(const ScreenResponsive &screen) const
{
    const QString key = screen.key();
    for (auto it = mPropsByScreens.cbegin(); it != mPropsByScreens.cend(); ++it) {
        if (it.key().key() == key)
            return true;
    }
    return false;
}

void TextFormatScreens::dropScreen(const ScreenResponsive &screen)
{
    if (find(screen))
        mPropsByScreens.remove(screen);
}

void TextFormatScreens::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("props_by_screens"), mPropsByScreens);
}
