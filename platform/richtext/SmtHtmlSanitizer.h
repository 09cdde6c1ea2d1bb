#pragma once

#include <QString>

#include <functional>

// Rewrites an HTML fragment through an allow-list, so that text from pastes,
// drops, other projects or translations can never bring markup of its own
// into a page. Kept: p, br, span (with its class names), strong, em, u, s,
// a, ul, ol, li, h1 to h6, without any other attribute; a link keeps only
// the index of its link data ("data-link", or an href that is only that
// number, as older texts write it). Every other element is dropped
// with its tags, its text kept, except script, style, head and title whose
// content goes too. Text is written escaped; unclosed elements are closed.
class SmtHtmlSanitizer
{
public:
    // The attribute text of a link's a element for its index; empty writes
    // the link's content without the element.
    using LinkAttributes = std::function<QString(int index)>;

    // The allow-listed fragment, links written <a data-link="N">.
    QString clean(const QString &html) const;
    // The allow-listed fragment, each link's attributes asked of the callback.
    QString write(const QString &html, const LinkAttributes &linkAttributes) const;
    // The text of the fragment, a line break per paragraph, item or br.
    QString plainText(const QString &html) const;

private:
    QString rewrite(const QString &html, const LinkAttributes *linkAttributes, QString *plain) const;
};
