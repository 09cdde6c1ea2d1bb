#pragma once

#include "FormatBlocStyle.h"

#include <QList>
#include <QStringList>

class StateFormatProperties;

// The project's text styles; one of them carries the default flag. A
// project read without styles gets the two sample styles.
class ProjectTextStyles : public Serializable
{
    S_OBJECT(ProjectTextStyles)
public:
    QList<FormatBlocStyle> styles() const { return mStyles; }
    // A copy of the first default style, or a new empty style when none is.
    FormatBlocStyle defaultStyle() const;
    // Copies the first style of the class name into style; false when none has it.
    bool findStyle(const QString &className, FormatBlocStyle &style) const;
    bool containsStyleClass(const QString &className) const;
    // Replaces the style with the same class name, or appends it.
    void updateStyle(const FormatBlocStyle &style);
    // The style, flagged default, replaces the default style (or is appended).
    void setDefaultStyle(const FormatBlocStyle &style);
    // Removes every style of the class name; true when one was removed.
    // The default style is never removed.
    bool removeStyle(const QString &className);
    // Appends a copy of the class name's style (or of the default style)
    // under a new class name and a free label, not default; returns it.
    FormatBlocStyle duplicateStyle(const QString &className);
    // The known style classes of the selection, in its order, the default
    // style's left out; the default style's class alone when none is left.
    QStringList styleClassesOf(const StateFormatProperties &state) const;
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
