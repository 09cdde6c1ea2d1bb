#pragma once

#include "TextFormat.h"

#include <QString>

// Moves the character formats of a classic text between its HTML and its
// TextFormat. The stored HTML gives its spans format classes; the web editor
// works on spans with inline styles. insertFormat turns the classes into the
// styles of one screen, extractFormat turns the edited styles of one screen
// back into fresh classes. A span carries at most a format class and one
// other class (a text style's). Both run in one pass over the HTML.
class TextFormatHelper
{
public:
    // Splits a class attribute value into its format class and its other
    // class; false (logged) for a value that does not parse.
    static bool classParsing(const QString &value, QString &formatClass, QString &otherClass);
    // Reads the declarations of a style attribute value into properties;
    // bad declarations are logged and skipped.
    static void extractTextFormatClassProperties(const QString &value, FormatTextProperties &properties);
    // Gives the spans of the HTML the inline styles of their classes for the screen.
    static void insertFormat(const TextFormat &format, const ScreenResponsive &screen, QString &html);
    // Rebuilds the format from the inline styles of the spans for the
    // screen, under fresh class names that the spans then carry.
    static void extractFormat(TextFormat &format, const ScreenResponsive &screen, QString &html);
    // "style=\"...\"" with the properties' CSS text.
    static QString styleAttribute(const FormatTextProperties &properties);
};
