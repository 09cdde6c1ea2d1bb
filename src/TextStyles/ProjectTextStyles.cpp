/*
 * Keeps the project's text styles as a list of values, in which a style is recognised by its class
 * name and the default one by its flag. Changes go through copies: a caller takes a style, alters
 * it and hands it back to updateStyle() or setDefaultStyle(). Reading a project ends in sync(),
 * which builds the sample styles when the list came out empty.
 */
#include "ProjectTextStyles.h"

#include "LogRecord.h"
#include "SContext.h"

#include <QColor>

namespace {

// An invalid colour leaves FONT_COLOR unset, as "Title 1" does below.
FormatTextProperties fontProperties(int size, const QString &family, const QColor &color)
{
    FormatTextProperties properties;
    properties.setValue(FormatTextProperties::FONT_SIZE, size);
    properties.setValue(FormatTextProperties::FONT_FAMILY, family);
    if (color.isValid())
        properties.setValue(FormatTextProperties::FONT_COLOR, color);
    return properties;
}

FormatBlocStyle sampleStyle(const QString &label, bool isDefault, const FormatTextProperties &properties,
                            const QColor &linkColor)
{
    // The reference screen must have its formats before spreadToDefaultScreens() runs, because the
    // other screens are filled from it.
    const ScreenResponsive reference(QStringLiteral("1024"));
    FormatBlocStyle style;
    style.setLabel(label);
    style.setDefault(isDefault);
    style.textFormat().setScreenProperties(reference, properties);
    style.linkFormat().setValue(FormatTextProperties::FONT_COLOR, linkColor);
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

void ProjectTextStyles::updateStyle(const FormatBlocStyle &style)
{
    for (FormatBlocStyle &existing : mStyles) {
        // The class name comes from the uid, so a style whose label was edited still replaces its
        // former self, at the same place in the list.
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
    for (FormatBlocStyle &existing : mStyles) {
        // Just the first flagged style is replaced, the same one defaultStyle() returns.
        if (existing.isDefault()) {
            existing = copy;
            return;
        }
    }
    mStyles.append(copy);
}

void ProjectTextStyles::removeScreen(const ScreenResponsive &screen)
{
    for (FormatBlocStyle &style : mStyles)
        style.removeScreen(screen);
}

bool ProjectTextStyles::completeScreenFormats(const ScreenResponsive &source, const ScreenResponsive &target)
{
    bool changed = false;
    // styles() returns a copy of the list, so updateStyle() can change mStyles during the loop.
    for (const FormatBlocStyle &style : styles()) {
        if (style.textFormat().hasScreen(target))
            continue;
        FormatBlocStyle copy = style;
        // The factor 1.0 keeps the source's size unscaled.
        copy.textFormat().deriveScreen(source, target, 1.0);
        updateStyle(copy);
        changed = true;
    }
    return changed;
}

void ProjectTextStyles::spreadToDefaultScreens(FormatBlocStyle &style, const ScreenResponsive &screen)
{
    // The spread works on a copy of the formats, written back once complete.
    TextFormatScreens format = style.textFormat();
    const FormatTextProperties value = format.value(screen);
    for (const ScreenResponsive &other : ScreenResponsive::defaultScreens()) {
        if (other == screen)
            continue;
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
    // When sync() calls this the list is empty, so "Corps" is appended first and "Title 1" follows
    // it.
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
    // Tested on reading alone: an empty list is saved as it is and gets the samples at the next
    // read.
    if (c.isReading() && mStyles.isEmpty())
        initSampleStyles();
}
