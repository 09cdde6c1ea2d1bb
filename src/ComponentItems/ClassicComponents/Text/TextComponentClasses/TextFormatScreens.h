#pragma once

#include "FormatTextProperties.h"
#include "Project/Screens/ScreenResponsive.h"

#include <QList>
#include <QMap>

// Font properties per screen. Only the size differs from screen to screen:
// setting a screen's properties gives the other screens its other properties.
class TextFormatScreens : public Serializable
{
    S_OBJECT(TextFormatScreens)
public:
    // A copy of the screen's properties; empty when the screen has none.
    FormatTextProperties value(const ScreenResponsive &screen) const { return mPropsByScreens.value(screen); }
    // The screen's properties for change, created empty when missing.
    FormatTextProperties &properties(const ScreenResponsive &screen) { return mPropsByScreens[screen]; }
    QList<ScreenResponsive> screens() const { return mPropsByScreens.keys(); }
    bool isEmpty() const { return mPropsByScreens.isEmpty(); }
    int count() const { return mPropsByScreens.size(); }
    bool hasScreen(const ScreenResponsive &screen) const { return mPropsByScreens.contains(screen); }
    int removeScreen(const ScreenResponsive &screen) { return mPropsByScreens.remove(screen); }
    // The screen gets exactly the given properties; every other screen takes
    // the given ones except the size.
    void setScreenProperties(const ScreenResponsive &screen, const FormatTextProperties &properties);
    // The target gets the source's properties, its size scaled by the factor.
    void deriveScreen(const ScreenResponsive &source, const ScreenResponsive &target, double factor);

    void sync() override;

private:
    friend class TextFormatHelper;

    // The screen's properties; null when the screen has none.
    const FormatTextProperties *find(const ScreenResponsive &screen) const;
    // Whether the screen is held under its very key.
    bool holdsKey(const ScreenResponsive &screen) const;
    // removeScreen, the map left shared when the screen is missing.
    void dropScreen(const ScreenResponsive &screen);

    QMap<ScreenResponsive, FormatTextProperties> mPropsByScreens;
};
