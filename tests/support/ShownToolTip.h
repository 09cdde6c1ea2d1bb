#pragma once

#include <QString>
#include <QTextDocument>
#include <QTextDocumentFragment>

// The text a tool tip shows: Qt renders one that looks like markup as rich
// text, any other as it stands.
inline QString shownToolTip(const QString &tip)
{
    return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
}
