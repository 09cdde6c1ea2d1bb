#pragma once

#include "FileUtils.h"
#include "TestDeadlines.h"

#include <QProcess>
#include <QSize>
#include <QTemporaryDir>
#include <QUrl>

// The document of the page after headless Chromium has loaded it and run its
// scripts, in a window of the given size; empty (and a warning) when the
// browser failed. The page and the browser's profile live in a temporary
// folder removed afterwards.
inline QString chromiumDumpDom(const QString &page, const QSize &window)
{
    QTemporaryDir folder;
    const QString pagePath = folder.filePath(QStringLiteral("page.html"));
    if (!FileUtils::writeFileContent(pagePath, page.toUtf8()))
        return QString();
    QProcess chromium;
    chromium.start(QStringLiteral("chromium"),
                   {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                    QStringLiteral("--disable-gpu"), QStringLiteral("--hide-scrollbars"),
                    QStringLiteral("--no-first-run"), QStringLiteral("--disable-background-networking"),
                    QStringLiteral("--window-size=%1,%2").arg(window.width()).arg(window.height()),
                    QStringLiteral("--user-data-dir=") + folder.filePath(QStringLiteral("profile")),
                    QStringLiteral("--dump-dom"), QUrl::fromLocalFile(pagePath).toString()});
    if (!chromium.waitForFinished(TEST_PAGE_SCRIPT_MS) || chromium.exitStatus() != QProcess::NormalExit) {
        chromium.kill();
        chromium.waitForFinished();
        qWarning("chromium did not finish: %s", chromium.readAllStandardError().constData());
        return QString();
    }
    return QString::fromUtf8(chromium.readAllStandardOutput());
}
