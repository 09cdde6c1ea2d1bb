#pragma once

#include "TextFormat.h"

#include <QRegularExpression>
#include <QString>

// Moves the character formats of a classic text between its HTML and its
// TextFormat. The stored HTML gives its spans format classes; the web editor
// works on spans with inline styles. insertFormat turns the classes into the
// styles of one screen, extractFormat turns the edited styles of one screen
// back into fresh classes. A span carries at most a format class and one
// other class (a text style's). A span's attributes are read in order as a
// browser reads them; a class or style attribute counts when it is the
// first of its name and written name="value". Both run in one pass over
// the HTML.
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

    // Replaces the group (the whole match for an empty name) of every match
    // of the expression in the text by what append(match, result) appends,
    // in one pass: the text between matches is copied once, and later
    // matches are those of the text as it was. A match whose group took no
    // part stays as it is.
    template<class Append>
    static void replaceEachMatch(QString &text, const QRegularExpression &expression, const QString &group,
                                 Append append)
    {
        QString result;
        int copied = 0;
        QRegularExpressionMatchIterator it = expression.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            if (copied == 0)
                result.reserve(text.size() + text.size() / 2);
            const int start = group.isEmpty() ? match.capturedStart() : match.capturedStart(group);
            // A group that took no part in the match has nothing to replace.
            if (start < 0)
                continue;
            result.append(text.midRef(copied, start - copied));
            append(match, result);
            copied = group.isEmpty() ? match.capturedEnd() : match.capturedEnd(group);
        }
        if (copied == 0)
            return;
        result.append(text.midRef(copied));
        text = result;
    }
};
