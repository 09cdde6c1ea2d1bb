#pragma once

#include "ServerProcess.h"
#include "TestDeadlines.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTcpServer>

#include <signal.h>

// "php -S" serving a folder on a free port of the loopback interface, for
// the life of the object; extra "-d" settings of PHP may be given.
class PhpServer
{
public:
    explicit PhpServer(const QString &root, const QStringList &phpSettings = {})
    {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0))
            return;
        mPort = probe.serverPort();
        probe.close();
        mProcess.setProcessChannelMode(QProcess::MergedChannels);
        // A worker waits on each connection the browser opens ahead and may
        // never use: a few workers would hold up the page's requests.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PHP_CLI_SERVER_WORKERS", "16");
        mProcess.setProcessEnvironment(environment);
        QStringList arguments;
        for (const QString &setting : phpSettings)
            arguments << "-d" << setting;
        arguments << "-S" << QStringLiteral("127.0.0.1:%1").arg(mPort) << "-t" << root;
        // Its own session, so that the workers it forks end with it: they
        // outlive a master that is stopped alone. The shell leading the
        // session is what the system stops when the test dies (killed at
        // its deadline): it takes the whole session with it.
        mProcess.start("setsid",
                       QStringList{"sh", "-c", "trap 'trap - TERM; kill -TERM 0' TERM; php \"$@\" & wait",
                                   "php-server"} +
                           arguments);
        // The server says when it listens.
        QByteArray said;
        while (!said.contains("started") && mProcess.waitForReadyRead(TEST_WAIT_MS))
            said += mProcess.readAll();
        mStarted = said.contains("started");
    }
    ~PhpServer()
    {
        const qint64 group = mProcess.processId();
        if (group > 0)
            ::kill(-pid_t(group), SIGTERM);
        if (!mProcess.waitForFinished(TEST_WAIT_MS)) {
            mProcess.kill();
            mProcess.waitForFinished(TEST_WAIT_MS);
        }
        if (group > 0)
            ::kill(-pid_t(group), SIGKILL);
    }
    PhpServer(const PhpServer &) = delete;
    PhpServer &operator=(const PhpServer &) = delete;

    bool isStarted() const { return mStarted; }
    // What the server logged since the last call. The server writes a line
    // per request and stops when nobody reads them: call it between pages.
    QByteArray takeLog()
    {
        // Moves what the pipe holds into the process buffer, without waiting.
        while (mProcess.waitForReadyRead(0)) {
        }
        return mProcess.readAll();
    }
    QString url(const QString &relative) const
    {
        return QStringLiteral("http://127.0.0.1:%1/").arg(mPort) + relative;
    }

private:
    ServerProcess mProcess;
    quint16 mPort = 0;
    bool mStarted = false;
};
