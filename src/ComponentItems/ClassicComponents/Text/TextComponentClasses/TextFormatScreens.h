#pragma once

#include "FormatTextProperties.h"
#include "Project/Screens/ScreenResponsive.h"

#include <QList>
#include <QVector>

// Font properties per screen. Only the size differs from screen to screen:
// setting a screen's properties gives the other screens its other properties.
class TextFormatScreens : public Serializable
{
    S_OBJECT(TextFormatScreens)
public:
    // A copy of the screen's properties; empty when the screen has none.
    FormatTextProperties value(const ScreenResponsive &screen) const;
    // The screen's properties for change, created empty when missing. The
    // reference holds until another screen is added or removed.
    FormatTextProperties &properties(const ScreenResponsive &screen);
    // In ascending width.
    QList<ScreenResponsive> screens() const;
    bool isEmpty() const { return mScreens.isEmpty(); }
    int count() const { return mScreens.size(); }
    bool hasScreen(const ScreenResponsive &screen) const { return indexOf(screen) >= 0; }
    int removeScreen(const ScreenResponsive &screen);
    // The screen gets exactly the given properties; every other screen takes
    // the given ones except the size.
    void setScreenProperties(const ScreenResponsive &screen, const FormatTextProperties &properties);
    // The target gets the source's properties, its size scaled by the factor.
    void deriveScreen(const ScreenResponsive &source, const ScreenResponsive &target, double factor);

    void sync() override;

private:
    friend class TextFormatHelper;

    // One screen with its properties.
    struct ScreenProperties
    {
        ScreenResponsive screen;
        FormatTextProperties properties;
    };

    // Where the screen is held: under its very key or under another key of
    // the same width (screens compare by width); -1 when missing.
    int indexOf(const ScreenResponsive &screen) const;
    // The screen's properties; null when the screen has none.
    const FormatTextProperties *find(const ScreenResponsive &screen) const;
    // Whether the screen is held under its very key.
    bool holdsKey(const ScreenResponsive &screen) const;
    // removeScreen, the screens left shared when the screen is missing.
    void dropScreen(const ScreenResponsive &screen) { removeScreen(screen); }

    // In ascending width, one per width, as the map in the file holds them.
    // A few screens in one block: copies share it until one changes.
    QVector<ScreenProperties> mScreens;
};
