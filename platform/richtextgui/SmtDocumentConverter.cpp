/*
 * Turns stored block text into editor HTML and back. On the way in, the sanitizer writes the HTML
 * and each link becomes an href made of the scheme and the link's index. On the way back, the
 * document is walked fragment by fragment and the tags are built anew from the character formats,
 * so formatting that is not tested here is dropped. The returned text refers to usedLinks, not to
 * links, so a caller has to store the two together.
 */
#include "SmtDocumentConverter.h"

#include "SmtHtmlSanitizer.h"

#include <QMap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

const QString SmtDocumentConverter::LINK_SCHEME = QStringLiteral("smtlink:");

QString SmtDocumentConverter::toEditorHtml(const QString &fragment)
{
    return SmtHtmlSanitizer().write(
        fragment, [](int index) { return QStringLiteral("href=\"%1%2\"").arg(LINK_SCHEME).arg(index); });
}

QString SmtDocumentConverter::fromDocument(const QTextDocument &document, const QList<QByteArray> &links,
                                           QList<QByteArray> *usedLinks)
{
    // Maps an index in links to its place in usedLinks. Links 2, 0, 2 in the text come out as 0,
    // 1, 0, with usedLinks holding the old entries 2 and 0.
    QMap<int, int> renumbered;
    // The output list must not be the same object as links, which would be emptied here.
    usedLinks->clear();
    QString out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        out += QStringLiteral("<p>");
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            QString text = fragment.text().toHtmlEscaped();
            // Qt keeps a line break within a paragraph as this character. It is replaced after the
            // escaping, which would otherwise turn the tag into visible text.
            text.replace(QChar(QChar::LineSeparator), QStringLiteral("<br/>"));
            QStringList open;
            if (format.fontWeight() >= QFont::Bold)
                open << QStringLiteral("strong");
            if (format.fontItalic())
                open << QStringLiteral("em");
            if (format.fontStrikeOut())
                open << QStringLiteral("s");
            const bool link = format.isAnchor() && format.anchorHref().startsWith(LINK_SCHEME);
            if (format.fontUnderline() && !link)
                open << QStringLiteral("u");
            QString start;
            QString end;
            for (const QString &name : qAsConst(open)) {
                start += QStringLiteral("<%1>").arg(name);
                // Closing tags go in front of the earlier ones so that they nest: strong, em opens
                // and em, strong closes.
                end.prepend(QStringLiteral("</%1>").arg(name));
            }
            if (link) {
                bool ok = false;
                const int index = format.anchorHref().mid(LINK_SCHEME.size()).toInt(&ok);
                // An anchor whose number is unreadable or outside links keeps its text but loses
                // the link.
                if (ok && index >= 0 && index < links.size()) {
                    if (!renumbered.contains(index)) {
                        renumbered.insert(index, usedLinks->size());
                        usedLinks->append(links.at(index));
                    }
                    start += QStringLiteral("<a data-link=\"%1\">").arg(renumbered.value(index));
                    end.prepend(QStringLiteral("</a>"));
                }
            }
            out += start + text + end;
        }
        out += QStringLiteral("</p>");
    }
    return out;
}
