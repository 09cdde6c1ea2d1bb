#include "TextFormatScreens.h"

#include "SContext.h"

#include <QMap>

FormatTextProperties TextFormatScreens::value(const ScreenResponsive &screen) const
{
    const FormatTextProperties *properties = find(screen);
    return properties ? *properties : FormatTextProperties();
}

FormatTextProperties &TextFormatScreens::properties(const ScreenResponsive &screen)
{
    int index = indexOf(screen);
    if (index < 0) {
        const int width = screen.width();
        index = 0;
        while (index < mScreens.size() && mScreens.at(index).screen.width() < width)
            ++index;
        mScreens.insert(index, ScreenProperties{screen, FormatTextProperties()});
    }
    return mScreens[index].properties;
}

QList<ScreenResponsive> TextFormatScreens::screens() const
{
    QList<ScreenResponsive> screens;
    screens.reserve(mScreens.size());
    for (const ScreenProperties &held : mScreens)
        screens.append(held.screen);
    return screens;
}

int TextFormatScreens::removeScreen(const ScreenResponsive &screen)
{
    const int index = indexOf(screen);
    if (index < 0)
        return 0;
    mScreens.remove(index);
    return 1;
}

void TextFormatScreens::setScreenProperties(const ScreenResponsive &screen,
                                            const FormatTextProperties &properties)
{
    // A copy, in case the given properties are those of a screen here.
    const FormatTextProperties given = properties;
    this->properties(screen) = given;
    if (mScreens.size() == 1)
        return;
    for (ScreenProperties &held : mScreens) {
        if (held.screen != screen)
            held.properties.setValuesExcept(given, FormatTextProperties::FONT_SIZE);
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

int TextFormatScreens::indexOf(const ScreenResponsive &screen) const
{
    // Most often the screen is held under its very key: comparing the few
    // keys is quicker than working out their widths.
    for (int i = 0; i < mScreens.size(); ++i) {
        if (mScreens.at(i).screen == screen)
            return i;
    }
    const int width = screen.width();
    for (int i = 0; i < mScreens.size(); ++i) {
        if (mScreens.at(i).screen.width() == width)
            return i;
    }
    return -1;
}

const FormatTextProperties *TextFormatScreens::find(const ScreenResponsive &screen) const
{
    const int index = indexOf(screen);
    return index < 0 ? nullptr : &mScreens.at(index).properties;
}

bool TextFormatScreens::holdsKey(const ScreenResponsive &screen) const
{
    for (const ScreenProperties &held : mScreens) {
        if (held.screen == screen)
            return true;
    }
    return false;
}

void TextFormatScreens::sync()
{
    Serializable::sync();
    SContext &c = context();
    if (c.isVisiting()) {
        // Visited where they are held, as the map of the file would be.
        c.detachForVisit(mScreens);
        for (const ScreenProperties &held : qAsConst(mScreens))
            c.visitEntry(held.screen, held.properties);
        return;
    }
    // The file holds a map from screen to properties, in ascending width.
    QMap<ScreenResponsive, FormatTextProperties> map;
    if (c.isWriting()) {
        for (const ScreenProperties &held : qAsConst(mScreens))
            map.insert(map.cend(), held.screen, held.properties);
    }
    c.sync(QStringLiteral("props_by_screens"), map);
    if (!c.isReading())
        return;
    mScreens.clear();
    mScreens.reserve(map.size());
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        mScreens.append(ScreenProperties{it.key(), it.value()});
}
