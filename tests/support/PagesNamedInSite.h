#pragma once

#include "ProjectTestHelpers.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

// The pages the files of a generated site name and the site lacks, as paths
// from its root: where the relative links of its pages (an "href" ending in
// ".html") lead, and the pages its search indexes list. Empty when every
// page named is there.
inline QStringList missingPagesNamedIn(const QString &site)
{
    static const QRegularExpression link(QStringLiteral("href=\"([^\"#?:]+\\.html)[\"#?]"));
    static const QRegularExpression listed(QStringLiteral("\"display_url\":\"([^\"]+)\""));
    const QDir root(site);
    QStringList missing;
    const auto check = [&](const QString &path) {
        if (!QFileInfo(root.filePath(path)).isFile() && !missing.contains(path))
            missing << path;
    };
    QDirIterator it(site, {QStringLiteral("*.html"), QStringLiteral("trvoSearchFullText_*.js")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString text = QString::fromUtf8(fileContent(file));
        const bool searchIndex = file.endsWith(QLatin1String(".js"));
        const QString folder = QFileInfo(root.relativeFilePath(file)).path();
        QRegularExpressionMatchIterator names = (searchIndex ? listed : link).globalMatch(text);
        while (names.hasNext()) {
            QString name = QUrl::fromPercentEncoding(names.next().captured(1).toUtf8());
            name.replace(QStringLiteral("\\/"), QStringLiteral("/"));
            check(searchIndex ? name : QDir::cleanPath(folder + QLatin1Char('/') + name));
        }
    }
    return missing;
}
