/*
 * Checks how a ProjectFileLocker takes, refuses, takes over and releases the lock file that marks
 * a project folder as open. Most cases pit several lockers of the test process against each other.
 * Those that need a foreign holder start this same program again with a special argument, so main
 * is both the test runner and the child. The child reports that it has the lock and keeps it until
 * its input closes, which lets the parent choose when it is released. Other cases restrict the
 * folder or the file size, then compare the result, the error text and what is left on disk.
 */
#include "FileSizeLimit.h"
#include "LockHolder.h"
#include "ProjectFileLocker.h"
#include "ReadOnlyFolder.h"
#include "TestMain.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <optional>

namespace {

// Written by startHolder and compared by main, so both sides of the child protocol share one
// spelling.
const char HOLD_ARGUMENT[] = "--hold-lock";

// Child mode: holds the lock of a folder until its standard input closes.
int holdLock(const QString &folder)
{
    // The locker is local, so it lives as long as keepLockUntilInputCloses runs, and returning
    // from here releases the folder. The outcome goes along because the parent accepts no other
    // first line than "locked".
    ProjectFileLocker locker;
    QString error;
    const bool locked = locker.openNewProjectFolder(folder, QStringLiteral("held"), &error);
    return keepLockUntilInputCloses(locked, error);
}

} // namespace

class TestProjectFileLocker : public QObject
{
    Q_OBJECT

    // Starts a second process of this program holding the folder's lock.
    void startHolder(QProcess &holder, const QString &folder)
    {
        holder.start(QCoreApplication::applicationFilePath(), {QLatin1String(HOLD_ARGUMENT), folder});
        QVERIFY(holder.waitForStarted());
        // Ends on a complete line or on the child's exit, whichever comes first. A child that dies
        // early thus fails the comparison below at once instead of using up the whole timeout.
        QTRY_VERIFY_WITH_TIMEOUT(holder.canReadLine() || holder.state() != QProcess::Running, TEST_WAIT_MS);
        QCOMPARE(holder.readLine().trimmed(), QByteArray("locked"));
    }

private slots:
    void lockHeldByAnotherProcessIsRefusedUntilReleased()
    {
        QTemporaryDir dir;
        QProcess holder;
        startHolder(holder, dir.path());

        ProjectFileLocker locker;
        QString error;
        QVERIFY(!locker.openNewProjectFolder(dir.path(), QStringLiteral("My site"), &error));
        // A refused attempt must leave the locker empty, as the same object is used again for the
        // successful try below.
        QVERIFY(!locker.isLocked());
        QVERIFY2(error.contains(QStringLiteral("My site")), qPrintable(error));
        // The id comes from QProcess, so this proves that the message names the real holder and
        // not the process that asked.
        QVERIFY2(error.contains(QString::number(holder.processId())), qPrintable(error));

        // The child sees end of file on its input and returns from holdLock. Waiting for its exit
        // makes sure that its locker is destroyed before the next attempt.
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished());
        QCOMPARE(holder.exitCode(), 0);
        QVERIFY2(locker.openNewProjectFolder(dir.path(), QStringLiteral("My site"), &error),
                 qPrintable(error));
    }

    void lockOfAKilledProcessIsTakenOver()
    {
        QTemporaryDir dir;
        QProcess holder;
        startHolder(holder, dir.path());
        // A killed process runs no destructor, so it cannot remove its lock file. The wait
        // matters: the takeover is only due once that process no longer runs.
        holder.kill();
        QVERIFY(holder.waitForFinished());

        ProjectFileLocker locker;
        QString error;
        QVERIFY2(locker.openNewProjectFolder(dir.path(), QStringLiteral("site"), &error), qPrintable(error));
    }

    // Both lockers have the same process id, so an id alone cannot tell them apart. The message
    // has to speak of "this instance" instead of another process.
    void secondLockerOfThisProcessIsRefused()
    {
        QTemporaryDir dir;
        ProjectFileLocker first;
        ProjectFileLocker second;
        QString error;
        QVERIFY(first.openNewProjectFolder(dir.path(), QStringLiteral("site"), &error));
        QVERIFY(!second.openNewProjectFolder(dir.path(), QStringLiteral("site"), &error));
        QVERIFY2(error.contains(QStringLiteral("this instance")), qPrintable(error));
        first.unlock();
        QVERIFY(!QFile::exists(QDir(dir.path()).filePath(ProjectFileLocker::lockFileName())));
        QVERIFY(second.openNewProjectFolder(dir.path(), QStringLiteral("site"), &error));
    }

    void destroyingTheLockerReleasesTheFolder()
    {
        QTemporaryDir dir;
        QString error;
        {
            ProjectFileLocker locker;
            QVERIFY(locker.openNewProjectFolder(dir.path(), QStringLiteral("site"), &error));
            // Proves that the lock was there before the block ends. Otherwise the second locker's
            // success would say nothing about the destructor.
            QVERIFY(QFile::exists(QDir(dir.path()).filePath(ProjectFileLocker::lockFileName())));
        }
        ProjectFileLocker again;
        QVERIFY(again.openNewProjectFolder(dir.path(), QStringLiteral("site"), &error));
    }

    void switchingFolderReleasesTheFormerOnlyOnSuccess()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a"));
        const QString b = dir.filePath(QStringLiteral("b"));
        QVERIFY(QDir().mkpath(a) && QDir().mkpath(b));
        ProjectFileLocker locker;
        ProjectFileLocker other;
        QString error;
        QVERIFY(locker.openNewProjectFolder(a, QStringLiteral("a"), &error));
        QVERIFY(other.openNewProjectFolder(b, QStringLiteral("b"), &error));

        // The new folder has to be locked before the former one is let go. With the opposite order
        // this refusal would leave the locker with neither a nor b.
        QVERIFY(!locker.openNewProjectFolder(b, QStringLiteral("b"), &error));
        QCOMPARE(locker.lockedFolder(), QDir::cleanPath(a));
        other.unlock();
        QVERIFY(locker.openNewProjectFolder(b, QStringLiteral("b"), &error));
        // The locker is still alive and now holds b, so a can only be free because the successful
        // switch released it.
        QVERIFY(other.openNewProjectFolder(a, QStringLiteral("a"), &error));
    }

    // A folder that refused the removal of the lock file when its locker let
    // it go: the file names this process, but no locker holds the folder any
    // more. A new locker takes it over once the folder can be written, and
    // explains why it cannot until then.
    void aLockThisProcessLeftBehindIsTakenOver()
    {
        QTemporaryDir dir;
        const QString lockPath = QDir(dir.path()).filePath(ProjectFileLocker::lockFileName());
        QString error;
        ProjectFileLocker again;
        {
            ProjectFileLocker first;
            QVERIFY(first.openNewProjectFolder(dir.path(), QStringLiteral("site"), &error));
            // Starts after the lock is taken, so that the file exists but unlock cannot delete it.
            // The end of this block lifts the restriction for the attempt that follows.
            const ReadOnlyFolder readOnly(dir.path());
            // Some users, such as root, are not bound by folder permissions. Without an effective
            // restriction the checks below would prove nothing.
            QVERIFY(readOnly.isActive());
            first.unlock();
            QVERIFY(QFile::exists(lockPath));
            QVERIFY(!again.openNewProjectFolder(dir.path(), QStringLiteral("site"), &error));
            QVERIFY2(error.contains(QStringLiteral("not writable")), qPrintable(error));
        }
        QVERIFY2(again.openNewProjectFolder(dir.path(), QStringLiteral("site"), &error), qPrintable(error));
        // The lock that was taken over must behave like a new one: it refuses a third locker, and
        // its file goes on unlock.
        ProjectFileLocker third;
        QVERIFY(!third.openNewProjectFolder(dir.path(), QStringLiteral("site"), &error));
        QVERIFY2(error.contains(QStringLiteral("this instance")), qPrintable(error));
        again.unlock();
        QVERIFY(!QFile::exists(lockPath));
    }

    void missingFolderIsRefused()
    {
        QTemporaryDir dir;
        ProjectFileLocker locker;
        QString error;
        QVERIFY(!locker.openNewProjectFolder(dir.filePath(QStringLiteral("gone")), QStringLiteral("gone"),
                                             &error));
        QVERIFY2(error.contains(QStringLiteral("does not exist")), qPrintable(error));
    }

    // The lock cannot be written on a full disk: the message says so, and
    // does not blame the folder's rights.
    void aFullDiskIsNamedAsTheReason()
    {
        QTemporaryDir dir;
        ProjectFileLocker locker;
        QString error;
        // The result is checked after the block, so that the limit covers the attempt and not the
        // output of the checks.
        bool locked = true;
        {
            const FileSizeLimit full(0);
            QVERIFY(full.isActive());
            locked = locker.openNewProjectFolder(dir.path(), QStringLiteral("Site"), &error);
        }
        QVERIFY(!locked);
        // The expected words are built from the error code, so they follow the system's own
        // wording.
        QVERIFY2(error.contains(qt_error_string(EFBIG)), qPrintable(error));
        QVERIFY2(!error.contains(QStringLiteral("not writable")), qPrintable(error));
        // Hidden entries are listed too, so a lock file created but never filled would be noticed.
        QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
        QVERIFY(locker.openNewProjectFolder(dir.path(), QStringLiteral("Site"), &error));
    }

    void renameFreeFolder_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<bool>("readOnly");
        // Text the error must contain on a refusal. Empty stands for a success as well as for a
        // refusal without a message, which is why the test also looks at the holder.
        QTest::addColumn<QString>("reason");
        QTest::newRow("free: renamed, no lock left") << "none" << false << "";
        QTest::newRow("open in this process: refused") << "this" << false << "this instance";
        QTest::newRow("name taken: kept, the system's refusal") << "taken" << false << "";
        QTest::newRow("an empty folder of that name made meanwhile: kept, not replaced")
            << "made meanwhile" << false << "";
        QTest::newRow("read-only, never locked: renamed") << "none" << true << "";
        QTest::newRow("read-only, a lock this process left: renamed") << "left" << true << "";
        QTest::newRow("read-only, open in this process: refused") << "this" << true << "this instance";
    }

    // The rename holds the folder's lock, which goes with it: nothing of it
    // stays in the renamed folder. A folder that refuses writes is renamed
    // when nobody running holds its lock file.
    void renameFreeFolder()
    {
        QFETCH(QString, holder);
        QFETCH(bool, readOnly);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Site"));
        const QString renamedFolder = dir.filePath(QStringLiteral("Renamed"));
        QVERIFY(QDir().mkpath(folder));
        if (holder == "taken")
            QVERIFY(QDir().mkpath(renamedFolder + QStringLiteral("/inside")));
        if (holder == "made meanwhile")
            ProjectFileLocker::setHeldBeforeRenameObserver(
                [&renamedFolder](const QString &) { QDir().mkpath(renamedFolder); });
        // The observer is static and its lambda refers to a local string. The guard removes it
        // even when a failed check returns early, so no later row calls it.
        const auto noObserver = qScopeGuard([] { ProjectFileLocker::setHeldBeforeRenameObserver({}); });
        ProjectFileLocker open;
        QString error;
        if (holder == "this" || holder == "left")
            QVERIFY(open.openNewProjectFolder(folder, QStringLiteral("Site"), &error));
        // Declared after the locker and therefore destroyed before it: the folder accepts writes
        // again when the locker removes its file.
        std::optional<ReadOnlyFolder> refusingWrites;
        if (readOnly) {
            refusingWrites.emplace(folder);
            QVERIFY(refusingWrites->isActive());
        }
        if (holder == "left")
            open.unlock();
        // For "left" this list holds the abandoned lock file, for "this" the live one. The
        // comparison at the end shows that neither a rename nor a refusal adds or removes an
        // entry.
        const QStringList before =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        // Leftover text from an earlier call. The "taken" row expects an empty error, so the call
        // has to clear it.
        error = QStringLiteral("former");
        const bool renamed = ProjectFileLocker::renameFreeFolder(folder, QStringLiteral("Renamed"),
                                                                 QStringLiteral("Site"), &error);
        if (refusingWrites && renamed)
            refusingWrites->moved(renamedFolder);

        // "left" has no reason and is expected to be renamed. "taken" has no reason either, but is
        // refused because the target exists.
        const bool expected = reason.isEmpty() && holder != "taken" && holder != "made meanwhile";
        QCOMPARE(renamed, expected);
        if (holder == "made meanwhile")
            QVERIFY(QFileInfo(renamedFolder).isDir() && QDir(renamedFolder).isEmpty());
        QCOMPARE(QFileInfo::exists(folder), !expected);
        if (!renamed)
            QVERIFY2(reason.isEmpty() ? error.isEmpty() : error.contains(reason), qPrintable(error));
        QCOMPARE(QDir(expected ? renamedFolder : folder)
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 before);
    }

    void unreadableOldLockFileIsTakenOver()
    {
        QTemporaryDir dir;
        const QString lockPath = QDir(dir.path()).filePath(ProjectFileLocker::lockFileName());
        QFile empty(lockPath);
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        ProjectFileLocker locker;
        QString error;
        // A lock file without content names no holder, yet a fresh one is still respected. Once
        // its modification time is 60 seconds back, the same file no longer blocks.
        QVERIFY(!locker.openNewProjectFolder(dir.path(), QStringLiteral("site"), &error));

        QVERIFY(empty.open(QIODevice::ReadWrite));
        QVERIFY(
            empty.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        empty.close();
        QVERIFY2(locker.openNewProjectFolder(dir.path(), QStringLiteral("site"), &error), qPrintable(error));
    }
};

int main(int argc, char *argv[])
{
    preparePlatformTestEnvironment();
    QApplication app(argc, argv);
    // Handled before the test runner, which would otherwise try to read the argument as one of its
    // own options.
    if (argc == 3 && qstrcmp(argv[1], HOLD_ARGUMENT) == 0)
        return holdLock(QString::fromLocal8Bit(argv[2]));
    TestProjectFileLocker tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_projectfilelocker.moc"
