#pragma once

#include "ServerProcess.h"
#include "TestDeadlines.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

// A system key store of the test's own: a private D-Bus session bus
// (dbus-daemon, with no service started on demand) and the Secret Service
// of gnome-keyring-daemon on it, its login keyring created and unlocked in a
// temporary home folder. start() points this process's
// DBUS_SESSION_BUS_ADDRESS at that bus, so the machine's own session, if
// any, is never reached; the programs the test starts afterwards inherit
// it and find the same key store. The destructor stops both daemons and
// puts the former address back. One session per test program: the D-Bus
// libraries keep their connection to the bus of the first use.
class SecretServiceSession
{
public:
    SecretServiceSession() : mFormerAddress(qgetenv("DBUS_SESSION_BUS_ADDRESS")) {}
    ~SecretServiceSession()
    {
        resume();
        stop(mKeyring);
        stop(mBus);
        if (mFormerAddress.isEmpty())
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        else
            qputenv("DBUS_SESSION_BUS_ADDRESS", mFormerAddress);
    }
    SecretServiceSession(const SecretServiceSession &) = delete;
    SecretServiceSession &operator=(const SecretServiceSession &) = delete;

    // Starts the bus and the key store and waits until the store is on the
    // bus; false with the reason.
    bool start(QString *error)
    {
        if (!mDir.isValid() || !QDir(mDir.path()).mkpath(QStringLiteral("run")) ||
            !QFile::setPermissions(mDir.filePath(QStringLiteral("run")),
                                   QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) ||
            !writeBusConfiguration()) {
            *error = QStringLiteral("cannot prepare the key store's folder ") + mDir.path();
            return false;
        }
        mBus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        mBus.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                    QStringLiteral("--config-file=") + mDir.filePath(QStringLiteral("bus.conf"))});
        while (!mBus.canReadLine()) {
            if (!mBus.waitForReadyRead(TEST_WAIT_MS)) {
                *error = QStringLiteral("dbus-daemon did not start: ") + mBus.errorString();
                return false;
            }
        }
        mAddress = mBus.readLine().trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", mAddress);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), mDir.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), mDir.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), mDir.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), mDir.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), mDir.filePath(QStringLiteral("run")));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(mAddress));
        mKeyring.setProcessEnvironment(environment);
        mKeyring.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        mKeyring.start(QStringLiteral("gnome-keyring-daemon"),
                       {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                        QStringLiteral("--components=secrets")});
        if (!mKeyring.waitForStarted(TEST_WAIT_MS)) {
            *error = QStringLiteral("gnome-keyring-daemon did not start: ") + mKeyring.errorString();
            return false;
        }
        // The password of the login keyring it creates, read to the end: the
        // store comes on the bus once it has it all.
        mKeyring.write("test keyring password");
        mKeyring.waitForBytesWritten(TEST_WAIT_MS);
        mKeyring.closeWriteChannel();
        return waitForTheStoreOnTheBus(error);
    }

    // Stops the key store's process where it is: calls reach it and wait,
    // as with a store that never answers. resume() lets it answer them.
    void pause()
    {
        if (mKeyring.state() == QProcess::Running && !mPaused)
            mPaused = ::kill(pid_t(mKeyring.processId()), SIGSTOP) == 0;
    }
    void resume()
    {
        if (mPaused)
            ::kill(pid_t(mKeyring.processId()), SIGCONT);
        mPaused = false;
    }

private:
    bool writeBusConfiguration()
    {
        QFile file(mDir.filePath(QStringLiteral("bus.conf")));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        const QByteArray configuration =
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig>\n"
            "  <type>session</type>\n"
            "  <listen>unix:dir=" +
            QFile::encodeName(mDir.path()) +
            "</listen>\n"
            "  <auth>EXTERNAL</auth>\n"
            "  <policy context=\"default\">\n"
            "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
            "    <allow eavesdrop=\"true\"/>\n"
            "    <allow own=\"*\"/>\n"
            "  </policy>\n"
            "</busconfig>\n";
        return file.write(configuration) == configuration.size();
    }

    bool waitForTheStoreOnTheBus(QString *error)
    {
        const QDeadlineTimer deadline(TEST_WAIT_MS);
        while (!deadline.hasExpired()) {
            if (mKeyring.state() != QProcess::Running) {
                *error = QStringLiteral("gnome-keyring-daemon ended");
                return false;
            }
            QProcess ask;
            ask.start(QStringLiteral("dbus-send"),
                      {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                       QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                       QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
                       QStringLiteral("string:org.freedesktop.secrets")});
            if (ask.waitForFinished(TEST_WAIT_MS) && ask.readAllStandardOutput().contains("boolean true"))
                return true;
            QThread::msleep(50);
        }
        *error = QStringLiteral("the Secret Service did not come on the test's bus");
        return false;
    }

    static void stop(QProcess &process)
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(TEST_WAIT_MS))
            process.kill();
        process.waitForFinished(TEST_WAIT_MS);
    }

    QTemporaryDir mDir;
    ServerProcess mBus;
    ServerProcess mKeyring;
    QByteArray mAddress;
    QByteArray mFormerAddress;
    bool mPaused = false;
};
