#pragma once

#include "TestDeadlines.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

// What a page script of the end-to-end tests (a node program driving headless
// Chromium) printed.
struct PageScriptRun
{
    // Empty when the script ended well; else what it printed, or why it
    // did not end.
    QString failure;
    QByteArray output;
    // The JSON object it printed.
    QJsonObject result;
};

// Runs "node script url <fresh user data folder> extras..." with the node
// modules of the folder, and waits up to the suite's time for a page script
// (TestDeadlines.h); while it waits,
// whileRunning (when given) is called every few tenths of a second, e.g. to
// read the log of a server the pages load from.
inline PageScriptRun runPageScript(const QString &modules, const QString &script, const QString &url,
                                   const QStringList &extras, const std::function<void()> &whileRunning = {})
{
    QTemporaryDir profile;
    QProcess node;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("NODE_PATH"), modules);
    node.setProcessEnvironment(environment);
    node.start(QStringLiteral("node"), QStringList{script, url, profile.path()} + extras);
    PageScriptRun run;
    const QDeadlineTimer deadline(TEST_PAGE_SCRIPT_MS);
    bool finished = node.waitForFinished(whileRunning ? 200 : TEST_PAGE_SCRIPT_MS);
    while (!finished && node.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        whileRunning();
        finished = node.waitForFinished(200);
    }
    if (!finished) {
        node.kill();
        node.waitForFinished();
        run.failure = QStringLiteral("the page script did not start or end: ") + script;
        return run;
    }
    run.output = node.readAllStandardOutput();
    if (node.exitStatus() != QProcess::NormalExit || node.exitCode() != 0)
        run.failure = QString::fromUtf8(run.output + node.readAllStandardError());
    else
        run.result = QJsonDocument::fromJson(run.output).object();
    return run;
}
