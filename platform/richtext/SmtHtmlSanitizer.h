#pragma once

#include <QString>

#include <functional>

// Rewrites an HTML fragment through an allow-list, so that text from pastes,
// drops, project files, other projects or translations can never bring
// markup of its own into a page or an editor view. Kept: p, br, span, strong,
// em, u, s, a, ul, ol, li, h1 to h6, with the attributes the markup allows
// (below). Every other element is dropped with its tags, its text kept,
// except those whose content is no text of the page (script, style, head,
// title, form fields, embedded documents...), which go with their content.
// Text is written escaped; unclosed elements are closed, and elements that
// a browser would not nest are not written nested, so that cleaning a clean
// fragment changes nothing. One pass over the fragment: its time grows with
// its length only.
class SmtHtmlSanitizer
{
public:
    enum class Markup {
        // The smart text's: a span keeps its class names, a link only the
        // index of its link data ("data-link"); no other attribute.
        SmartText,
        // The classic text zone's, as its web editor writes it, with the b
        // and i elements of its older texts: elements keep the zone's own
        // class names (its format classes "zqis-" and the project's text
        // styles "zqStyle-") and a style attribute holding only the text
        // properties its formats express (font, size, weight, style,
        // colour, decoration, line height, spacing; alignment and margins
        // on blocks), without any url(), escape or keyword such as
        // !important; a link keeps its href when it holds an encoded link
        // (Base64). No-break spaces are written "&nbsp;".
        ClassicText
    };

    // The attribute text of a link's a element for its index; empty writes
    // the link's content without the element.
    using LinkAttributes = std::function<QString(int index)>;

    explicit SmtHtmlSanitizer(Markup markup = Markup::SmartText) : mMarkup(markup) {}

    // The allow-listed fragment; a smart text's links written <a data-link="N">.
    QString clean(const QString &html) const;
    // The allow-listed smart text fragment, each link's attributes asked of
    // the callback.
    QString write(const QString &html, const LinkAttributes &linkAttributes) const;
    // The text of the fragment, a line break per paragraph, item or br:
    // the same for a fragment and for its clean() form.
    QString plainText(const QString &html) const;

private:
    QString rewrite(const QString &html, const LinkAttributes *linkAttributes, QString *plain) const;

    Markup mMarkup;
};
