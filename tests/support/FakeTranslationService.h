#pragma once

#include "PythonPortServer.h"
#include "ServerProcess.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>

// A fake translation service for a test (tests/support/
// fake_translation_service.py, python3's http.server) on 127.0.0.1 at a
// port the system picks. It records every request and answers as the
// scenario set says (see the script). Started by start(), stopped by the
// destructor.
class FakeTranslationService
{
public:
    struct Request
    {
        QString method;
        QString path;
        QString authorization;
        QJsonObject body;
        QString rawBody;
    };

    ~FakeTranslationService() { stop(); }

    void stop()
    {
        if (mProcess.state() != QProcess::NotRunning) {
            mProcess.kill();
            mProcess.waitForFinished(10000);
        }
    }

    // Starts the service; false with the reason in error.
    bool start(const QString &script, QString *error)
    {
        mPort = startPythonPortServer(mProcess, {script, scenarioPath(), logPath()},
                                      QStringLiteral("the translation service"), error);
        return mPort > 0;
    }

    QString baseAddress() const { return QStringLiteral("http://127.0.0.1:%1").arg(mPort); }

    // How the next requests are answered ("normal", "forbidden",
    // "unavailable", "quota", "failure", "notjson", "wrongcount", "oversized",
    // "slow", "hostile").
    void setScenario(const QString &scenario)
    {
        QFile file(scenarioPath());
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(scenario.toUtf8());
    }

    QList<Request> requests() const
    {
        QList<Request> found;
        QFile log(logPath());
        if (!log.open(QIODevice::ReadOnly))
            return found;
        for (const QByteArray &line : log.readAll().split('\n')) {
            const QJsonObject entry = QJsonDocument::fromJson(line).object();
            if (entry.isEmpty())
                continue;
            const QString body = entry.value(QStringLiteral("body")).toString();
            found << Request{entry.value(QStringLiteral("method")).toString(),
                             entry.value(QStringLiteral("path")).toString(),
                             entry.value(QStringLiteral("authorization")).toString(),
                             QJsonDocument::fromJson(body.toUtf8()).object(), body};
        }
        return found;
    }

    // The requests to that path.
    QList<Request> requestsTo(const QString &path) const
    {
        QList<Request> found;
        for (const Request &request : requests()) {
            if (request.path == path)
                found << request;
        }
        return found;
    }

    // How many slow answers were sent, or are being sent.
    int slowAnswers() const
    {
        QFile answered(logPath() + QStringLiteral(".answered"));
        return answered.open(QIODevice::ReadOnly) ? answered.readAll().count('\n') : 0;
    }

private:
    QString scenarioPath() const { return mDir.filePath(QStringLiteral("scenario")); }
    QString logPath() const { return mDir.filePath(QStringLiteral("requests.log")); }

    QTemporaryDir mDir;
    ServerProcess mProcess;
    int mPort = 0;
};
