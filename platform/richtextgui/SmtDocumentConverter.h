#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QTextDocument;

// Moves a block's text between its stored fragment and the document of the
// tool box's editor. In the editor a link is an anchor "smtlink:N", N
// indexing the block's link data.
class SmtDocumentConverter
{
public:
    // Prefix of the editor's anchors of links.
    static const QString LINK_SCHEME;

    // The stored fragment as HTML the editor reads.
    static QString toEditorHtml(const QString &fragment);
    // The document as a stored fragment (paragraphs, bold, italic,
    // underline, strike-through, links); the links it still uses are kept,
    // renumbered in order of appearance.
    static QString fromDocument(const QTextDocument &document, const QList<QByteArray> &links,
                                QList<QByteArray> *usedLinks);
};
