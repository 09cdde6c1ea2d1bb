/*
 * Keeps the project's text styles as a list of values, searched from the front by class name, with
 * the flagged default standing in for text that has no style of its own. Lookups give copies, so
 * an edited style reaches the list only when it is passed back through updateStyle or
 * setDefaultStyle. Reading a project makes sure that a default exists, by adding the samples to an
 * empty list or by flagging the first style. The samples are defined for one screen and spread to
 * the other default screens.
 */
#include "ProjectTextStyles.h"

#include "LogRecord.h"
#include "SContext.h"
#include "StateFormatProperties.h"
#include "StringUtils.h"

#include <QColor>

namespace {

FormatTextProperties fontProperties(int size, const QString &family, const QColor &color)
{
    FormatTextProperties properties;
    properties.setValue(FormatTextProperties::FONT_SIZE, size);
    properties.setValue(FormatTextProperties::FONT_FAMILY, family);
    // An invalid colour leaves the key unset: "Title 1" passes QColor() and so gets no text colour
    // on its reference screen.
    if (color.isValid())
        properties.setValue(FormatTextProperties::FONT_COLOR, color);
    return properties;
}

FormatBlocStyle sampleStyle(const QString &label, bool isDefault, const FormatTextProperties &properties,
                            const QColor &linkColor)
{
    const ScreenResponsive reference(QStringLiteral("1024"));
    FormatBlocStyle style;
    style.setLabel(label);
    style.setDefault(isDefault);
    style.textFormat().setScreenProperties(reference, properties);
    style.linkFormat().setValue(FormatTextProperties::FONT_COLOR, linkColor);
    // Must follow setScreenProperties, because it reads the format of the reference screen from
    // the style.
    ProjectTextStyles::spreadToDefaultScreens(style, reference);
    return style;
}

} // namespace

FormatBlocStyle ProjectTextStyles::defaultStyle() const
{
    for (const FormatBlocStyle &style : mStyles) {
        if (style.isDefault())
            return style;
    }
    return FormatBlocStyle();
}

bool ProjectTextStyles::findStyle(const QString &className, FormatBlocStyle &style) const
{
    for (const FormatBlocStyle &existing : mStyles) {
        if (existing.cssClassName() == className) {
            // The output is written only on a match; otherwise the caller's style stays as it was.
            style = existing;
            return true;
        }
    }
    return false;
}

bool ProjectTextStyles::containsStyleClass(const QString &className) const
{
    FormatBlocStyle found;
    return findStyle(className, found);
}

void ProjectTextStyles::updateStyle(const FormatBlocStyle &style)
{
    // The match is by class name, hence by uid, so a relabelled style still replaces its old self.
    // It keeps its place in the list.
    for (FormatBlocStyle &existing : mStyles) {
        if (existing.cssClassName() == style.cssClassName()) {
            existing = style;
            return;
        }
    }
    mStyles.append(style);
}

void ProjectTextStyles::setDefaultStyle(const FormatBlocStyle &style)
{
    FormatBlocStyle copy = style;
    copy.setDefault(true);
    // The entry is found by its flag and not by its class name, so the former default gives way to
    // the new style whatever its uid.
    for (FormatBlocStyle &existing : mStyles) {
        if (existing.isDefault()) {
            existing = copy;
            return;
        }
    }
    mStyles.append(copy);
}

bool ProjectTextStyles::removeStyle(const QString &className)
{
    bool removed = false;
    // The loop runs to the end to catch further styles of the same class. The iterator moves on by
    // hand only when nothing is erased, since erase already returns the next one.
    for (auto it = mStyles.begin(); it != mStyles.end();) {
        if (it->cssClassName() != className) {
            ++it;
            continue;
        }
        // Texts without a style of their own fall back to the default one.
        if (it->isDefault()) {
            LOG_RECORD(LogRecord::Invariant) << "The default text style is not removed:" << className;
            ++it;
            continue;
        }
        it = mStyles.erase(it);
        removed = true;
    }
    return removed;
}

FormatBlocStyle ProjectTextStyles::duplicateStyle(const QString &className)
{
    QStringList labels;
    for (const FormatBlocStyle &style : qAsConst(mStyles))
        labels << style.label();
    FormatBlocStyle copy;
    // An unknown class name is no error: the copy is then made from the default style.
    if (!findStyle(className, copy))
        copy = defaultStyle();
    // The class name comes from the uid. With the old uid, the copy would share its source's class
    // and findStyle would stop at the first of the two.
    copy.renewUID();
    // A copy of the default style carries its flag, which has to go so that the list does not gain
    // a second default.
    copy.setDefault(false);
    copy.setLabel(StringUtils::findNoExistantName(labels, copy.label(), QStringLiteral(" (%1)"), QString()));
    mStyles.append(copy);
    return copy;
}

QStringList ProjectTextStyles::styleClassesOf(const StateFormatProperties &state) const
{
    const QString defaultClass = defaultStyle().cssClassName();
    QStringList classes;
    for (const QString &name : state.styleClasses()) {
        // For a selection with A, the default, A again, an unknown class and B, the result is A,
        // B. If only the default or unknown classes occur, the list stays empty and the default's
        // class is added below.
        if (name.isEmpty() || classes.contains(name) || name == defaultClass)
            continue;
        if (containsStyleClass(name))
            classes << name;
    }
    if (classes.isEmpty())
        classes << defaultClass;
    return classes;
}

void ProjectTextStyles::removeScreen(const ScreenResponsive &screen)
{
    for (FormatBlocStyle &style : mStyles)
        style.removeScreen(screen);
}

bool ProjectTextStyles::completeScreenFormats(const ScreenResponsive &source, const ScreenResponsive &target)
{
    bool changed = false;
    // styles() returns a copy of the list, so updateStyle can change mStyles while this loop runs.
    for (const FormatBlocStyle &style : styles()) {
        // A style that already has formats for the target keeps them, which also makes a second
        // call with the same screens change nothing.
        if (style.textFormat().hasScreen(target))
            continue;
        FormatBlocStyle copy = style;
        copy.textFormat().deriveScreen(source, target, 1.0);
        updateStyle(copy);
        changed = true;
    }
    return changed;
}

void ProjectTextStyles::spreadToDefaultScreens(FormatBlocStyle &style, const ScreenResponsive &screen)
{
    TextFormatScreens format = style.textFormat();
    const FormatTextProperties value = format.value(screen);
    for (const ScreenResponsive &other : ScreenResponsive::defaultScreens()) {
        // The source screen is skipped, or its full format would be cut down to the three keys
        // copied below.
        if (other == screen)
            continue;
        // Starts empty and receives size, family and colour only, so a weight or decoration set on
        // the source screen is not carried over.
        FormatTextProperties properties;
        properties.setValue(FormatTextProperties::FONT_SIZE,
                            FormatTextProperties::convertFontSizeWithFactor(
                                value.value(FormatTextProperties::FONT_SIZE), 1.0));
        properties.setValue(FormatTextProperties::FONT_FAMILY,
                            value.value(FormatTextProperties::FONT_FAMILY));
        properties.setValue(FormatTextProperties::FONT_COLOR, value.value(FormatTextProperties::FONT_COLOR));
        format.setScreenProperties(other, properties);
    }
    style.textFormat() = format;
}

void ProjectTextStyles::initSampleStyles()
{
    LOG_RECORD(LogRecord::Trace) << "initSampleStyles";
    // This replaces an existing default, while the title below is appended each time; sync calls
    // the method only for an empty list.
    setDefaultStyle(sampleStyle(QStringLiteral("Corps"), true,
                                fontProperties(14, QStringLiteral("Arial"), QColor(Qt::black)),
                                QColor(QStringLiteral("#3959a2"))));
    mStyles.append(sampleStyle(QStringLiteral("Title 1"), false,
                               fontProperties(20, QStringLiteral("Impact"), QColor()),
                               QColor(100, 100, 100, 255)));
}

void ProjectTextStyles::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("styles"), mStyles);
    // The repairs below are for reading only; writing must leave the list as it is.
    if (!c.isReading())
        return;
    // Has to come before the search for a default, whose fallback takes first() and needs at least
    // one style.
    if (mStyles.isEmpty()) {
        initSampleStyles();
        return;
    }
    // Every text without a style of its own shows the default one: a list
    // without it gets its first style as default.
    for (const FormatBlocStyle &style : qAsConst(mStyles)) {
        if (style.isDefault())
            return;
    }
    LOG_RECORD(LogRecord::Invariant) << "Text styles without a default style: the first one becomes default";
    mStyles.first().setDefault(true);
}
