#pragma once

#include "TextFormatClass.h"
#include "TextFormatConversion.h"
#include "TextFormatScreens.h"

#include <QList>
#include <QMap>

// The character formats of one classic text in one language: per format
// class, its font properties per screen. Stored under "map" as
// ITEM/KEY (the class)/VAL (its screens).
class TextFormat : public Serializable
{
    S_OBJECT(TextFormat)
public:
    // In name order.
    QList<TextFormatClass> classes() const { return mMap.keys(); }
    // The class's screens for change, created empty when missing.
    TextFormatScreens &screensOf(const TextFormatClass &formatClass) { return mMap[formatClass]; }
    // A copy of the class's screens; empty when the class is missing.
    TextFormatScreens value(const TextFormatClass &formatClass) const { return mMap.value(formatClass); }
    bool hasClass(const TextFormatClass &formatClass) const { return mMap.contains(formatClass); }
    // The class's screens; null when the class is missing.
    const TextFormatScreens *find(const TextFormatClass &formatClass) const
    {
        const auto it = mMap.constFind(formatClass);
        return it == mMap.constEnd() ? nullptr : &it.value();
    }
    bool isEmpty() const { return mMap.isEmpty(); }
    // Whether a class has properties for the screen.
    bool hasScreen(const ScreenResponsive &screen) const;
    // Drops the screen from every class; classes left without screens stay.
    void removeScreen(const ScreenResponsive &screen);
    void setProperties(const TextFormatClass &formatClass, const ScreenResponsive &screen,
                       const FormatTextProperties &properties);
    void clear() { mMap.clear(); }
    void removeEmptyClasses();
    // Derives the conversion's target from its source in every class; true
    // when a value was scaled (never in copy mode).
    bool convertScreen(const TextFormatConversion &conversion);

    void sync() override;

private:
    QMap<TextFormatClass, TextFormatScreens> mMap;
};
