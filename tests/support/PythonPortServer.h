#pragma once

#include <QProcess>
#include <QStringList>

// Starts a test server written in Debian's Python ("/usr/bin/python3
// arguments", the script first) that prints "PORT <n>" once it listens;
// its port, or 0 with the reason in error. name says which server in the
// reason ("the FTP server").
inline int startPythonPortServer(QProcess &process, const QStringList &arguments, const QString &name,
                                 QString *error)
{
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral("/usr/bin/python3"), arguments);
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(60000)) {
            *error = name + QStringLiteral(" did not start: ") + process.errorString();
            return 0;
        }
    }
    const QString line = QString::fromUtf8(process.readLine()).trimmed();
    if (!line.startsWith(QLatin1String("PORT "))) {
        *error = name + QStringLiteral(" said: ") + line;
        return 0;
    }
    return line.mid(5).toInt();
}
