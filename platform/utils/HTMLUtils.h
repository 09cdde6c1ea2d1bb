#pragma once

#include <QColor>
#include <QString>

// HTML and CSS naming helpers.
class HTMLUtils
{
public:
    // A fresh identifier, unique across runs and machines.
    static QString generateUUID();
    // The text made usable as a CSS class name: characters other than ASCII
    // letters, digits, "-" and "_" become "_", and a name that would start
    // with a digit or "-" (or be empty) gets a leading "_".
    static QString formatCompliantcssClassName(const QString &text);
    // The same rule for an element id used in CSS selectors.
    static QString formatCompliantcssId(const QString &text);
    // The text made usable as one folder name: characters other than ASCII
    // letters, digits, "-" and "_" become "_" (so no separator and no dot);
    // an empty text stays empty.
    static QString formatCompliantFolder(const QString &text);
    // The text made safe inside a quoted JavaScript string of an HTML page:
    // backslashes, both quotes, line breaks, control characters, "<", ">",
    // "&" and the line separators U+2028 and U+2029 are escaped.
    static QString encodeToJavascriptText(const QString &text);
    // The text made the inside of a JSON string that a page may also load as
    // a script: backslashes, double quotes and control characters escaped,
    // "</" written "<\/", and the line separators U+2028 and U+2029 escaped.
    // Everything else, "'" and "<" included, stays as it is.
    static QString encodeToJsonText(const QString &text);
    // A JSON document made safe inside a script element of an HTML page:
    // "</" written "<\/" and the line separators U+2028 and U+2029
    // escaped. Outside its strings JSON holds neither, so the document
    // keeps its meaning.
    static QString encodeJsonForScript(const QString &json);
    // The text made the value of a quoted HTML attribute, or text of an
    // element: "&", "<", ">", '"' and "'" written as character references.
    static QString encodeToHtmlAttribute(const QString &text);
    // The text of an HTML fragment without its tags: every "<...>" removed,
    // a "<br>" kept as a line break when keepLineBreaks is set (else a
    // blank), and character references ("&amp;", "&#233;", "&#xe9;"...)
    // decoded when decodeEntities is set. Unknown references stay as written.
    static QString textWithoutHtmlTags(const QString &html, bool keepLineBreaks, bool decodeEntities);
    // The colour as CSS text with its alpha channel, in the notation of
    // ColorUtils::colorToCss (an invalid colour is transparent).
    static QString colorToCss(const QColor &color);
};
