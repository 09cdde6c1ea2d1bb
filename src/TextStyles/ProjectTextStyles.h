#pragma once

#include "FormatBlocStyle.h"

#include <QList>

// The project's text styles; one of them carries the default flag. A
// project read without styles gets the two sample styles.
class ProjectTextStyles : public Serializable
{
    S_OBJECT(ProjectTextStyles)
public:
    QList<FormatBlocStyle> styles() const { return mStyles; }
    // A copy of the first default style, or a new empty style when none is.
    FormatBlocStyle defaultStyle() const;
    // Replaces the style with the same class name, or appends it.
    void updateStyle(const FormatBlocStyle &style);
    // The style, flagged default, replaces the default style (or is appended).
    void setDefaultStyle(const FormatBlocStyle &style);
    void removeScreen(const ScreenResponsive &screen);
    // Gives every style without formats for the target the source's size;
    // true when a style changed.
    bool completeScreenFormats(const ScreenResponsive &source, const ScreenResponsive &target);
    // Copies the screen's size, family and colour to every other default screen.
    static void spreadToDefaultScreens(FormatBlocStyle &style, const ScreenResponsive &screen);
    void initSampleStyles();

    void sync() override;

private:
    QList<FormatBlocStyle> mStyles;
};
