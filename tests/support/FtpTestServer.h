#pragma once

#include "PythonPortServer.h"
#include "ServerProcess.h"
#include "ServerSettings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

// A real FTP server for a test (pyftpdlib, tests/support/ftp_test_server.py)
// on 127.0.0.1 (or another address of the loopback network) at a port the
// system picks, serving a temporary root folder to one user; TLS only (with
// a certificate made by openssl req for 127.0.0.1 and 127.0.0.2) or in
// clear. Started by start(), stopped by the destructor. Its log tells what
// the server was asked: the uploads completed and the files they put in
// place, the removals asked, the sessions opened, the passwords received;
// its snapshots, when it keeps them, every state its files went through.
class FtpTestServer
{
public:
    enum Security { TlsOnly, Plain };

    static QString user() { return QStringLiteral("publisher"); }
    // The password of the user, unless the server was made with another.
    static QString password() { return QStringLiteral("s3cret pass"); }

    explicit FtpTestServer(const QString &host = QStringLiteral("127.0.0.1"),
                           const QString &userPassword = password())
        : mHost(host), mPassword(userPassword)
    {}
    ~FtpTestServer() { stop(); }

    // Serves with the other server's certificate (started before), so that
    // a connection that trusts one trusts both.
    void shareCertificateOf(const FtpTestServer &other) { mCertificateOwner = &other; }

    // Stops the server; its root folder and its log stay.
    void stop()
    {
        if (mProcess.state() != QProcess::NotRunning) {
            mProcess.terminate();
            if (!mProcess.waitForFinished(10000))
                mProcess.kill();
            mProcess.waitForFinished(10000);
        }
    }

    // How the server misbehaves, for the failure cases.
    struct Faults
    {
        // Uploads under a folder of that name are answered 550.
        QString refusedFolder;
        // Uploads under a folder of that name are answered 452 (no room left).
        QString fullDiskFolder;
        // Uploads are told apart by their folder (a path ending so): an
        // upload goes under a temporary name until it is complete.
        // The first upload under that folder is reported complete, half kept.
        QString truncatedFolder;
        // The cutCount-th upload under cutFolder loses its data connection
        // mid-file (426).
        QString cutFolder;
        int cutCount = 0;
        // The first upload under that folder is held: its first chunk kept,
        // "HELD <path>" logged (heldPath), nothing more read.
        QString heldFolder;
        // Renames are answered 550.
        bool refuseRename = false;
        // Each session completes that many uploads; its later ones are
        // answered 452 (no room left), as when a quota fills up. None when
        // negative.
        int fullAfter = -1;
    };

    // Makes the server, from its next start, keep every state of its root:
    // after each upload complete, each rename and each removal, a copy of
    // the root (hard links to its files) in a new folder of snapshots().
    void keepSnapshots() { mKeepSnapshots = true; }
    // The folders of the states kept so far, oldest first, each ending with
    // "/" and holding what the root held.
    QStringList snapshots() const
    {
        const QDir folder(snapshotFolder());
        QStringList states;
        for (const QString &name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            states << folder.filePath(name) + QLatin1Char('/');
        return states;
    }

    // Starts the server, on the port given or on one the system picks. A
    // port given that is still taken (this server just stopped on it, on a
    // loaded machine) is tried again for up to 20 seconds. False with the
    // reason in error.
    bool start(const QString &script, Security security, QString *error)
    {
        return start(script, security, error, Faults());
    }
    bool start(const QString &script, Security security, QString *error, const Faults &faults, int port = 0)
    {
        QDir().mkpath(root());
        QStringList arguments{script, root(), user(), mPassword, logPath(), QStringLiteral("--host"), mHost};
        if (security == TlsOnly && !mCertificateOwner) {
            QProcess openssl;
            openssl.setProcessChannelMode(QProcess::MergedChannels);
            openssl.start(QStringLiteral("openssl"),
                          {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                           "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1,IP:127.0.0.2", "-keyout",
                           keyFile(), "-out", certificateFile()});
            if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
                *error = QStringLiteral("openssl req failed: ") + QString::fromUtf8(openssl.readAll());
                return false;
            }
        }
        if (security == TlsOnly)
            arguments << QStringLiteral("--tls") << certificateFile() << keyFile();
        if (!faults.refusedFolder.isEmpty())
            arguments << QStringLiteral("--refuse-stor-under") << faults.refusedFolder;
        if (!faults.fullDiskFolder.isEmpty())
            arguments << QStringLiteral("--full-disk-under") << faults.fullDiskFolder;
        if (!faults.truncatedFolder.isEmpty())
            arguments << QStringLiteral("--truncate-stor-under") << faults.truncatedFolder;
        if (!faults.cutFolder.isEmpty())
            arguments << QStringLiteral("--cut-stor-under") << faults.cutFolder
                      << QString::number(faults.cutCount);
        if (!faults.heldFolder.isEmpty())
            arguments << QStringLiteral("--hold-stor-under") << faults.heldFolder;
        if (faults.refuseRename)
            arguments << QStringLiteral("--refuse-rename");
        if (faults.fullAfter >= 0)
            arguments << QStringLiteral("--full-after") << QString::number(faults.fullAfter);
        if (mKeepSnapshots)
            arguments << QStringLiteral("--snapshot-into") << snapshotFolder();
        if (port > 0)
            arguments << QStringLiteral("--port") << QString::number(port);
        // Debian's Python carries pyftpdlib.
        mPort = startPythonPortServer(mProcess, arguments, QStringLiteral("the FTP server"), error);
        return mPort > 0;
    }

    // Points the settings at this server's remote folder, with its user,
    // its certificate trusted and its password stored in the password store;
    // false when the password cannot be stored.
    bool serve(ServerSettings &settings, const QString &remoteFolder) const
    {
        settings.setHost(mHost);
        settings.setPort(mPort);
        settings.setUser(user());
        settings.setRemoteFolder(remoteFolder);
        settings.setTrustedCertificateFile(certificateFile());
        settings.setPendingPassword(mPassword);
        return settings.writePendingPassword();
    }

    QString host() const { return mHost; }
    int port() const { return mPort; }
    QString userPassword() const { return mPassword; }
    QString root() const { return mDir.filePath(QStringLiteral("root")); }
    QString certificateFile() const
    {
        return mCertificateOwner ? mCertificateOwner->certificateFile()
                                 : mDir.filePath(QStringLiteral("cert.pem"));
    }
    QString keyFile() const
    {
        return mCertificateOwner ? mCertificateOwner->keyFile() : mDir.filePath(QStringLiteral("key.pem"));
    }
    QString logPath() const { return mDir.filePath(QStringLiteral("server.log")); }

    // Forgets the log so far: the readers below see what comes next.
    void markLog() { mLogOffset = QFileInfo(logPath()).size(); }

    // The log lines since the mark.
    QStringList logLines() const
    {
        QFile log(logPath());
        if (!log.open(QIODevice::ReadOnly))
            return {};
        log.seek(mLogOffset);
        return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The files the uploads completed since the mark put in place, straight
    // or by a rename, as paths under the root, in their order.
    QStringList stored() const
    {
        const QRegularExpression upload(QStringLiteral("\\] STOR (.+) completed=1 "));
        const QRegularExpression rename(QStringLiteral("\\] RENAMED (.+) TO (.+)$"));
        const QRegularExpression removal(QStringLiteral("\\] DELETED (.+)$"));
        QStringList placed;
        for (const QString &line : logLines()) {
            QRegularExpressionMatch match = upload.match(line);
            if (match.hasMatch()) {
                placed << underRoot(match.captured(1));
            } else if ((match = rename.match(line)).hasMatch()) {
                placed.removeOne(underRoot(match.captured(1)));
                placed << underRoot(match.captured(2));
            } else if ((match = removal.match(line)).hasMatch()) {
                placed.removeOne(underRoot(match.captured(1)));
            }
        }
        return placed;
    }
    // The upload the server holds, as a path under the root; empty until it
    // holds one.
    QString heldPath() const
    {
        const QRegularExpression held(QStringLiteral("\\] HELD (.+)$"));
        for (const QString &line : logLines()) {
            const QRegularExpressionMatch match = held.match(line);
            if (match.hasMatch())
                return underRoot(match.captured(1));
        }
        return QString();
    }
    // The paths removed since the mark, under the root.
    QStringList removed() const
    {
        const QRegularExpression removal(QStringLiteral("\\] DELETED (.+)$"));
        QStringList paths;
        for (const QString &line : logLines()) {
            const QRegularExpressionMatch match = removal.match(line);
            if (match.hasMatch())
                paths << underRoot(match.captured(1));
        }
        return paths;
    }
    // The arguments of the removals asked since the mark.
    QStringList removalsAsked() const { return commandArguments(QStringLiteral("DELE")); }
    // The arguments of every command of that name since the mark.
    QStringList commandArguments(const QString &command) const
    {
        QStringList found;
        const QString marker = QStringLiteral("<- ") + command + QLatin1Char(' ');
        for (const QString &line : logLines()) {
            const int at = line.indexOf(marker);
            if (at >= 0)
                found << line.mid(at + marker.size());
        }
        return found;
    }
    // The passwords clients sent since the mark, in their order.
    QStringList passwordsReceived() const
    {
        const QString marker = QStringLiteral("PASSWORD RECEIVED ");
        QStringList passwords;
        for (const QString &line : logLines()) {
            const int at = line.indexOf(marker);
            if (at >= 0)
                passwords << line.mid(at + marker.size());
        }
        return passwords;
    }
    int sessionsOpened() const
    {
        int count = 0;
        for (const QString &line : logLines())
            count += line.contains(QLatin1String("FTP session opened")) ? 1 : 0;
        return count;
    }

private:
    QString snapshotFolder() const { return mDir.filePath(QStringLiteral("snapshots")); }
    // A path on the server's disk, relative to its root.
    QString underRoot(const QString &path) const
    {
        return QDir(QDir(root()).canonicalPath()).relativeFilePath(path);
    }

    const QString mHost;
    const QString mPassword;
    const FtpTestServer *mCertificateOwner = nullptr;
    QTemporaryDir mDir;
    ServerProcess mProcess;
    int mPort = 0;
    qint64 mLogOffset = 0;
    bool mKeepSnapshots = false;
};
