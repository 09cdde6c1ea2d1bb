#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// What an editor of the rich-text framework exports from its document: the
// stored fragment, the link data its <a data-link="N"> elements index, in
// that order, and the document's plain text.
struct SmtTextSaveContext
{
    QString html;
    QList<QByteArray> linkDatas;
    QString plainText;
};
