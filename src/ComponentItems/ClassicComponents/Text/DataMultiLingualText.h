#pragma once

#include "ComponentItems/ClassicComponents/Text/TextComponentClasses/TextFormat.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"
#include "LinkModel/EntityLink.h"

#include <QByteArray>
#include <QList>
#include <QString>

class ItemGenerationContext;

// The text of a classic text zone in one language: its HTML as the web
// editor made it, with the spans' character formats moved into "Format"
// (per screen) and every link stored as Base64 of the link's XML in its
// href; "links" mirrors those links for the explorers and the resource
// collector. Copies are deep.
class DataMultiLingualText : public DatasMultilingualComp
{
    S_OBJECT(DataMultiLingualText)
public:
    // The HTML as stored: read from a file or a paste, it went through
    // sanitized(); set by the program, it is what it was given.
    QString html() const { return mHtml; }
    // The stored HTML through sanitized(), as a page writes it.
    QString writableHtml() const { return sanitized(mHtml); }
    // htmlForScreen through sanitized(), as an editor view shows it.
    QString writableHtmlForScreen(const ScreenResponsive &screen) const
    {
        return sanitized(htmlForScreen(screen));
    }
    // Stores the HTML as it stands (formats as classes, links encoded).
    void setHtml(const QString &html) { mHtml = html; }
    TextFormat &format() { return mFormat; }
    const TextFormat &format() const { return mFormat; }
    QList<EntityLink> &links() { return mLinks; }
    const QList<EntityLink> &links() const { return mLinks; }
    bool isEmpty() const { return mHtml.isEmpty(); }

    // The stored HTML with the inline styles of the screen.
    QString htmlForScreen(const ScreenResponsive &screen) const;
    // Stores the web editor's HTML of the screen, through sanitized(): its
    // styles become format classes, and its links are read again.
    void setHtmlFromEditor(const ScreenResponsive &screen, const QString &html);
    // The HTML reduced to the markup of a classic text, through the
    // allow-list sanitiser: no script, event handler, form field, picture
    // or outside address; a style keeps only text properties.
    static QString sanitized(const QString &html);
    // The links of the HTML that read, in document order; the others are left out.
    void rebuildLinks(const QString &html);
    // Writes every encoded link of the HTML as the attributes of its
    // generated link; one that does not read becomes href="#".
    static void resolveLinks(ItemGenerationContext *context, QString &html);

    void sync() override;

private:
    QString mHtml;
    TextFormat mFormat;
    QList<EntityLink> mLinks;
};

// Replaces every non-empty encoded href of the HTML by its index in links
// ("0", "1", ...), which receives the decoded bytes of each (link XML, or
// whatever the href held).
void extractEncodedLinks(QString &html, QList<QByteArray> &links);
// As extractEncodedLinks, the links then referred to as the smart text
// writes them: data-link="N".
void extractEncodedLinksAsDataLinks(QString &html, QList<QByteArray> &links);
