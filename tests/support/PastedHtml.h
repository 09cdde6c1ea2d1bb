#pragma once

#include <QFile>
#include <QString>

// Clipboard HTML for the paste tests and benchmarks, made from the fragment
// of a web page in tests/data/paste/web_fragment.html: fixed-position and
// layered styles, outside pictures, form fields, scripts and event handlers
// among styled text, lists, headings and links.

// The fixture as the clipboard holds it; empty when it cannot be read.
inline QString readPastedHtml(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The fixture with the part between its fragment marks repeated until the
// whole holds at least size characters: one large copy from a web page.
inline QString pastedHtmlOfSize(const QString &html, int size)
{
    const QString startMark = QStringLiteral("<!--StartFragment-->");
    const int start = html.indexOf(startMark) + startMark.size();
    const int end = html.indexOf(QStringLiteral("<!--EndFragment-->"));
    const QString fragment = html.mid(start, end - start);
    QString body;
    while (html.size() - fragment.size() + body.size() < size)
        body += fragment;
    return html.left(start) + body + html.mid(end);
}
