/*
 * Checks writing, copying, listing, removing and judging files and folders, with real files in a
 * temporary folder for each test. Most tests prepare a small tree, call one function and compare
 * the whole tree afterwards, so a forgotten partial file shows as well as a missing one. The local
 * helpers use plain Qt classes, which keeps the preparation independent of the functions being
 * tested. A full disk is imitated by a limit on file size that holds for the whole process, and
 * calls that might block on a named pipe run under a deadline.
 */
#include "AtomicFile.h"
#include "FileSizeLimit.h"
#include "FileUtils.h"
#include "LogCapture.h"
#include "LogRecord.h"
#include "NamedPipes.h"
#include "TestMain.h"

#include <QCryptographicHash>
#include <QFontMetrics>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Creates the missing parent folders and closes the file on return, so the content can be read at
// once. A failing QVERIFY marks the test as failed but leaves only this helper, not the test that
// called it.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The marker text keeps a file that cannot be opened from comparing equal to an empty one.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// In dir: a folder "project" holding a file, a folder, a named pipe and
// links of every kind (inside, out of it, dangling, to a folder outside, in a
// chain, in a loop, to the pipe), and a folder "outside" beside it.
void makeFolderWithLinks(const QTemporaryDir &dir)
{
    const auto at = [&](const char *name) {
        return dir.filePath(QString::fromLatin1(name));
    };
    writeFile(at("project/file.txt"), "in");
    QVERIFY(QDir().mkpath(at("project/sub")));
    writeFile(at("outside/o.txt"), "out");
    QVERIFY(makeNamedPipe(at("project/pipe")));
    QVERIFY(QFile::link(at("project/file.txt"), at("project/in-link")));
    QVERIFY(QFile::link(at("outside/o.txt"), at("project/out-link")));
    // A symbolic link may be made before its target exists. The dangling link relies on it, and so
    // does the loop, whose first half points to a name created by the next line.
    QVERIFY(QFile::link(at("outside/missing.txt"), at("project/dangling-out")));
    QVERIFY(QFile::link(at("outside"), at("project/out-folder")));
    QVERIFY(QFile::link(at("project/out-link"), at("project/chain")));
    QVERIFY(QFile::link(at("project/loop-b"), at("project/loop-a")));
    QVERIFY(QFile::link(at("project/loop-a"), at("project/loop-b")));
    QVERIFY(QFile::link(at("project/pipe"), at("project/pipe-link")));
}

// Every entry under root, folders with a trailing "/", sorted.
QStringList tree(const QString &root)
{
    QStringList entries;
    // Links to folders are listed but not entered, as FollowSymlinks is not given, so a link back
    // to its own folder cannot make the walk endless.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // isDir() looks through a link, so a link to a folder also ends in a slash, as in
        // "l/link/".
        entries << QDir(root).relativeFilePath(path) +
                       (it.fileInfo().isDir() ? QStringLiteral("/") : QString());
    }
    // The iterator promises no order, and the expected lists are compared element by element.
    entries.sort();
    return entries;
}

// Rows shared by the tests whose outcome must be the same whether a write waits for the disk or
// leaves the flush for later.
void diskSyncRows()
{
    QTest::addColumn<FileUtils::DiskSync>("sync");
    QTest::newRow("waiting for the disk") << FileUtils::DiskSync::Wait;
    QTest::newRow("deferred") << FileUtils::DiskSync::Deferred;
}

} // namespace

// QTest keeps column values by their meta type, which the enumeration gets here. The macro has to
// stand in the global namespace, hence after the unnamed one is closed.
Q_DECLARE_METATYPE(FileUtils::DiskSync)

class TestFileUtils : public QObject
{
    Q_OBJECT

private slots:
    void writeCreatesFoldersAndReadsBack_data() { diskSyncRows(); }
    void writeCreatesFoldersAndReadsBack()
    {
        QFETCH(FileUtils::DiskSync, sync);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a/b/c.txt"));
        QString error;
        // Neither a nor a/b exists yet: the write has to make both folders itself.
        QVERIFY2(FileUtils::writeFileContent(path, "héllo", &error, sync), qPrintable(error));
        QCOMPARE(FileUtils::readFileContent(path), QByteArray("héllo"));
        // The second write meets an existing file, which it must replace and not extend.
        QVERIFY2(FileUtils::writeFileContent(path, "again", &error, sync), qPrintable(error));
        QCOMPARE(FileUtils::readFileContent(path), QByteArray("again"));
        // The full listing shows that no temporary file stays beside the target.
        QCOMPARE(tree(dir.path()), QStringList({"a/", "a/b/", "a/b/c.txt"}));
    }

    void failedWriteKeepsTheFormerFile_data() { diskSyncRows(); }
    void failedWriteKeepsTheFormerFile()
    {
        QFETCH(FileUtils::DiskSync, sync);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("keep.txt"));
        writeFile(path, "former");
        // A folder stands where the temporary file would be renamed to: the
        // write must fail and leave nothing half-written.
        const QString blocked = dir.filePath(QStringLiteral("blocked"));
        // The entry inside keeps the folder from being removed as an empty one to make room for
        // the file.
        QVERIFY(QDir().mkpath(blocked + QStringLiteral("/inside")));
        QString error;
        QVERIFY(!FileUtils::writeFileContent(blocked, "new", &error, sync));
        QVERIFY(!error.isEmpty());
        // Here the failure comes earlier: the parent is a file, so the folder for the target
        // cannot be made.
        QVERIFY(
            !FileUtils::writeFileContent(dir.filePath(QStringLiteral("keep.txt/under")), "x", &error, sync));
        QCOMPARE(readFile(path), QByteArray("former"));
        QCOMPARE(tree(dir.path()), QStringList({"blocked/", "blocked/inside/", "keep.txt"}));
    }

    // Past the limit every write of the process fails, as on a full disk.
    void aWriteThatFillsTheDiskLeavesNoPartialFile_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<int>("size");
        // The limit set below is 4096 bytes. 10000 bytes exceed it but are still accepted into the
        // buffer, so the refusal only comes with the flush; 1000000 bytes are refused while they
        // are being written. Both moments must end in the same clean state.
        QTest::newRow("content that waits in the file's buffer until the flush") << "content" << 10000;
        QTest::newRow("content larger than the buffer, refused as it is written") << "content" << 1000000;
        QTest::newRow("a copy") << "copy" << 1000000;
        QTest::newRow("a stream written by its caller, then committed") << "stream" << 10000;
        QTest::newRow("content staged to be put in place later") << "staged" << 10000;
    }
    void aWriteThatFillsTheDiskLeavesNoPartialFile()
    {
        QFETCH(QString, writer);
        QFETCH(int, size);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.xml"));
        const QString source = dir.filePath(QStringLiteral("source.bin"));
        writeFile(path, "former");
        const QByteArray content(size, 'x');
        // The source is written before the limit applies, as it would itself be refused.
        if (writer == QLatin1String("copy"))
            writeFile(source, content);
        QString error;
        bool written = false;
        {
            // The limit holds for the whole process, so it is confined to this block. The outcome
            // is kept in variables and checked after the block, where reading files and reporting
            // a failure are no longer affected.
            const FileSizeLimit full(4096);
            QVERIFY(full.isActive());
            if (writer == QLatin1String("content")) {
                written = FileUtils::writeFileContent(path, content, &error);
            } else if (writer == QLatin1String("copy")) {
                written = FileUtils::forceCopy(source, path, &error);
            } else if (writer == QLatin1String("staged")) {
                // A null pointer means that staging failed. The comparison drops the returned
                // object at once, which is enough because only the failure matters here.
                written = FileUtils::stageFileContent(path, content, &error) != nullptr;
            } else {
                AtomicFile file(path);
                // The steps are chained so that a short write is never committed. In this row the
                // 10000 bytes fit the buffer, write() reports them as taken, and the failure has
                // to come out of commit().
                written = file.open(&error) && file.device()->write(content) == content.size() &&
                          file.commit(&error);
            }
        }
        QVERIFY(!written);
        // The message must name the file the caller asked for, not the temporary one beside it.
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
        // The system's reason of the refusal, never an unknown one.
        QVERIFY2(error.contains(qt_error_string(EFBIG)), qPrintable(error));
        QCOMPARE(readFile(path), QByteArray("former"));
        // Only what existed before may remain: the target and, for the copy, its source.
        QStringList expected{QStringLiteral("page.xml")};
        if (writer == QLatin1String("copy"))
            expected << QStringLiteral("source.bin");
        QCOMPARE(tree(dir.path()), expected);
    }

    // A staged write waits beside the file, complete, until it is put in
    // place; given up, it leaves the former file and nothing else.
    void aStagedWriteReplacesTheFileOnlyOnceCommitted_data() { diskSyncRows(); }
    void aStagedWriteReplacesTheFileOnlyOnceCommitted()
    {
        QFETCH(FileUtils::DiskSync, sync);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.html"));
        writeFile(path, "former");
        QString error;
        // The caller owns the staged write through the pointer: commit() puts it in place, and
        // destroying it without a commit gives it up.
        std::unique_ptr<AtomicFile> staged = FileUtils::stageFileContent(path, "new", &error, sync);
        QVERIFY2(staged, qPrintable(error));
        QCOMPARE(readFile(path), QByteArray("former"));
        QCOMPARE(readFile(staged->partialPath()), QByteArray("new"));
        QVERIFY2(staged->commit(&error), qPrintable(error));
        QCOMPARE(readFile(path), QByteArray("new"));
        // The partial file has become the target, so one entry is left and not two.
        QCOMPARE(tree(dir.path()), QStringList{QStringLiteral("page.html")});

        staged = FileUtils::stageFileContent(path, "given up", &error, sync);
        QVERIFY2(staged, qPrintable(error));
        // The former file and the partial one waiting beside it.
        QCOMPARE(tree(dir.path()).size(), 2);
        // Destroying the object without commit() must delete the partial file and leave the
        // content committed before.
        staged.reset();
        QCOMPARE(readFile(path), QByteArray("new"));
        QCOMPARE(tree(dir.path()), QStringList{QStringLiteral("page.html")});
    }

    // A folder is checked by writing into it: a full disk refuses it with
    // its reason, not as a folder without rights.
    void aFolderOnAFullDiskIsRefusedWithTheReason()
    {
        QTemporaryDir dir;
        QString error;
        bool writable = true;
        {
            // With a limit of 0 not even one byte can be written, while creating an empty file
            // still succeeds. The check therefore has to write something to notice the full disk.
            const FileSizeLimit full(0);
            QVERIFY(full.isActive());
            writable = FileUtils::checkWritingRightInFolder(dir.path(), QStringLiteral("Site"), &error);
        }
        QVERIFY(!writable);
        QVERIFY2(error.contains(qt_error_string(EFBIG)), qPrintable(error));
        // The file written as a trial must be gone even though the trial failed.
        QVERIFY(tree(dir.path()).isEmpty());
    }

    // A partial write is a leftover once its writer is gone: the name says
    // which process writes it (older names say none).
    void aPartialWriteIsRemovedOnlyOnceItsWriterIsGone_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<bool>("removed");
        QTest::newRow("written by this running process: kept") << "this" << false;
        QTest::newRow("written by a process that has ended: removed") << "ended" << true;
        QTest::newRow("an older name without its writer: removed") << "none" << true;
    }
    void aPartialWriteIsRemovedOnlyOnceItsWriterIsGone()
    {
        QFETCH(QString, writer);
        QFETCH(bool, removed);
        QTemporaryDir dir;
        QString name;
        if (writer == QLatin1String("this")) {
            name = FileUtils::newPartialWriteName();
        } else if (writer == QLatin1String("ended")) {
            QProcess ended;
            // A short-lived command supplies the number of a process that has really existed and
            // ended. The number is read between start and finish, because QProcess reports 0
            // outside that time.
            ended.start(QStringLiteral("true"), QStringList());
            QVERIFY(ended.waitForStarted());
            const qint64 pid = ended.processId();
            QVERIFY(ended.waitForFinished());
            // The name carries the process number before its random part; the older form below has
            // the random part alone.
            name = QStringLiteral(".trvo-part-%1-0123456789abcdef").arg(pid);
        } else {
            name = QStringLiteral(".trvo-part-0123456789abcdef");
        }
        QVERIFY(FileUtils::isPartialWriteName(name));
        // The file lies one folder down, so it is found only because the cleanup is asked to be
        // recursive.
        const QString path = dir.filePath(QStringLiteral("sub/") + name);
        writeFile(path, "part");
        // The function returns the full paths of what it removed, and an empty list when the
        // writer is still running.
        const QStringList expected = removed ? QStringList{path} : QStringList();
        QCOMPARE(FileUtils::removePartialWrites(dir.path(), true), expected);
        QCOMPARE(QFileInfo::exists(path), !removed);
    }

    void deferredWriteKeepsThePermissions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.html"));
        writeFile(path, "former");
        // Flag value 0x6040: read and write for the owner, read for the group. This differs from
        // the usual defaults, so a new file that replaced the old one without taking over its
        // permissions would be noticed.
        const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        QVERIFY(QFile::setPermissions(path, permissions));
        QVERIFY(FileUtils::writeFileContent(path, "new", nullptr, FileUtils::DiskSync::Deferred));
        // Owner, group and others (the user flags repeat the owner's).
        QCOMPARE(QFileInfo(path).permissions() & QFile::Permissions(0x7077), permissions);
    }

    void flushFiles_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("a few files one by one") << 3;
        // One file more than the limit for single flushes is the smallest count that takes the
        // other way, the flush of the whole file system.
        QTest::newRow("many files with their file system") << FileUtils::FLUSH_ONE_BY_ONE_MAX + 1;
    }
    void flushFiles()
    {
        QFETCH(int, count);
        QTemporaryDir dir;
        QStringList files;
        for (int i = 0; i < count; ++i) {
            // The names are relative to the folder that is passed to flushFiles() apart from them.
            files << QStringLiteral("fr/%1.html").arg(i);
            QVERIFY(FileUtils::writeFileContent(dir.filePath(files.last()), "x", nullptr,
                                                FileUtils::DiskSync::Deferred));
        }
        QString error;
        QVERIFY2(FileUtils::flushFiles(dir.path(), files, &error), qPrintable(error));
    }

    void flushOfMissingFileFailsNamingIt()
    {
        QTemporaryDir dir;
        QString error;
        // A single name stays under the limit, so the file itself is opened and the error can name
        // it.
        QVERIFY(!FileUtils::flushFiles(dir.path(), {QStringLiteral("gone.html")}, &error));
        QVERIFY2(error.contains(QStringLiteral("gone.html")), qPrintable(error));
        QStringList many;
        // The bound is inclusive, giving one name more than the limit. On that way the folder
        // stands for its files: it is the missing folder that fails, and the error names it.
        for (int i = 0; i <= FileUtils::FLUSH_ONE_BY_ONE_MAX; ++i)
            many << QStringLiteral("x%1").arg(i);
        QVERIFY(!FileUtils::flushFiles(dir.filePath(QStringLiteral("none")), many, &error));
        QVERIFY2(error.contains(QStringLiteral("none")), qPrintable(error));
    }

    void openRegularFile_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("error");
        // An empty error column means that opening must succeed; otherwise the column holds a part
        // of the expected message.
        QTest::newRow("a file") << "file"
                                << "";
        QTest::newRow("a link to a file") << "link to file"
                                          << "";
        QTest::newRow("a named pipe, never waited on") << "pipe"
                                                       << "pipe is not a regular file.";
        QTest::newRow("a link to a named pipe") << "link to pipe"
                                                << "link to pipe is not a regular file.";
        QTest::newRow("a folder") << "folder"
                                  << "folder is not a regular file.";
        QTest::newRow("a device") << "/dev/null"
                                  << "/dev/null is not a regular file.";
        QTest::newRow("nothing") << "missing"
                                 << "Cannot read ";
    }
    void openRegularFile()
    {
        QFETCH(QString, entry);
        QFETCH(QString, error);
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("file")), "content");
        QVERIFY(makeNamedPipe(dir.filePath(QStringLiteral("pipe"))));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("folder"))));
        QVERIFY(
            QFile::link(dir.filePath(QStringLiteral("file")), dir.filePath(QStringLiteral("link to file"))));
        QVERIFY(
            QFile::link(dir.filePath(QStringLiteral("pipe")), dir.filePath(QStringLiteral("link to pipe"))));
        // An absolute entry such as /dev/null is taken as it stands; the others are names in the
        // temporary folder.
        const QString path = entry.startsWith(QLatin1Char('/')) ? entry : dir.filePath(entry);
        QVariantMap result;
        // Opening a pipe that nobody writes to blocks without end, so the call runs as a job with
        // a deadline. The job only records what happened in the map; the checks follow once it has
        // returned.
        const auto open = [path](QVariantMap &map, ThreadWorker *) {
            QFile file;
            QString reason;
            map.insert(QStringLiteral("opened"), FileUtils::openRegularFile(file, path, &reason));
            map.insert(QStringLiteral("content"), file.isOpen() ? file.readAll() : QByteArray());
            map.insert(QStringLiteral("error"), reason);
        };
        QVERIFY2(runJobBeforeDeadline(result, open, {dir.filePath(QStringLiteral("pipe"))}),
                 "waited on a pipe");
        QCOMPARE(result.value("opened").toBool(), error.isEmpty());
        // A refused file must be left closed, and then the recorded content is empty.
        QCOMPARE(result.value("content").toByteArray(), QByteArray(error.isEmpty() ? "content" : ""));
        const QString reason = result.value("error").toString();
        QVERIFY2(error.isEmpty() ? reason.isEmpty() : reason.contains(error), qPrintable(reason));
    }

    void readOfMissingFileReportsIt()
    {
        QString error;
        // An empty result alone could also be an empty file; it is the error text that tells a
        // failed read.
        QVERIFY(FileUtils::readFileContent(QStringLiteral("/nonexistent/file"), &error).isEmpty());
        QVERIFY(error.contains(QStringLiteral("/nonexistent/file")));
    }

    void forceCopyReplacesAndCreatesFolders_data() { diskSyncRows(); }
    void forceCopyReplacesAndCreatesFolders()
    {
        QFETCH(FileUtils::DiskSync, sync);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("src.bin"));
        const QString target = dir.filePath(QStringLiteral("deep/er/dst.bin"));
        // 3 * 1048576 + 17 bytes need many reads and end in an incomplete block, and the single y
        // at position 12345 shows whether the blocks arrive in their places.
        QByteArray big(3 * 1024 * 1024 + 17, 'x');
        big[12345] = 'y';
        writeFile(source, big);
        writeFile(target, "old content");
        QString error;
        QVERIFY2(FileUtils::forceCopy(source, target, &error, sync), qPrintable(error));
        QCOMPARE(readFile(target), big);
        // The former target is replaced in its place and no temporary file remains.
        QCOMPARE(tree(dir.path()), QStringList({"deep/", "deep/er/", "deep/er/dst.bin", "src.bin"}));
    }

    void forceCopyOntoItselfKeepsTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("same.txt"));
        writeFile(path, "content");
        // The folder has to exist for the system to resolve "./sub/../same.txt" to the file.
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("sub"))));
        QVERIFY(QFile::link(path, dir.filePath(QStringLiteral("link.txt"))));
        // Source and target are one file under two spellings, then through a link. Opening the
        // target for writing first would empty the source, so the function has to recognise the
        // case and succeed without changing anything.
        QVERIFY(FileUtils::forceCopy(path, dir.filePath(QStringLiteral("./sub/../same.txt"))));
        QVERIFY(FileUtils::forceCopy(dir.filePath(QStringLiteral("link.txt")), path));
        QCOMPARE(readFile(path), QByteArray("content"));
    }

    void forceCopyOfMissingSourceFails()
    {
        QTemporaryDir dir;
        QString error;
        QVERIFY(!FileUtils::forceCopy(dir.filePath(QStringLiteral("none")), dir.filePath(QStringLiteral("t")),
                                      &error));
        // The source has to be found before anything is created at the target.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("t"))));
        QVERIFY(!error.isEmpty());
    }

    void fileMkPath_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("created");
        QTest::addColumn<QString>("notCreated");
        QTest::newRow("a trailing slash names the folder") << "x/y/"
                                                           << "x/y"
                                                           << "";
        QTest::newRow("otherwise the folder of the file") << "x/y/file.xml"
                                                          << "x/y"
                                                          << "x/y/file.xml";
    }

    void fileMkPath()
    {
        QFETCH(QString, argument);
        QFETCH(QString, created);
        QFETCH(QString, notCreated);
        QTemporaryDir dir;
        // The path ends in a slash in one row and in a file name in the other; only the folder
        // part may be created.
        QVERIFY(FileUtils::fileMkPath(dir.filePath(argument)));
        QVERIFY(QFileInfo(dir.filePath(created)).isDir());
        if (!notCreated.isEmpty())
            QVERIFY(!QFileInfo::exists(dir.filePath(notCreated)));
    }

    void directoryIsEmpty()
    {
        QTemporaryDir dir;
        QVERIFY(FileUtils::directoryIsEmpty(dir.path()));
        // A missing folder does not count as empty, so a caller cannot take true for a folder that
        // is ready to use.
        QVERIFY(!FileUtils::directoryIsEmpty(dir.filePath(QStringLiteral("missing"))));
        // A hidden file fills a folder like any other file.
        writeFile(dir.filePath(QStringLiteral(".hidden")), "x");
        QVERIFY(!FileUtils::directoryIsEmpty(dir.path()));
        // The path of a file is no empty folder either.
        QVERIFY(!FileUtils::directoryIsEmpty(dir.filePath(QStringLiteral(".hidden"))));
    }

    void listFiles_data()
    {
        QTest::addColumn<bool>("recursive");
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<QStringList>("expected");
        // The paths are relative to the listed folder, with "/" between the names, and sorted as
        // whole paths.
        QTest::newRow("recursive, sorted, hidden files included")
            << true << QStringList() << QStringList{".htaccess", "a.css", "sub/b.js", "sub/deeper/c.css"};
        QTest::newRow("top level only") << false << QStringList() << QStringList{".htaccess", "a.css"};
        // The pattern selects files, not the folders to walk: sub does not match *.css but must
        // still be entered.
        QTest::newRow("filter applies in sub-folders")
            << true << QStringList{"*.css"} << QStringList{"a.css", "sub/deeper/c.css"};
    }

    void listFiles()
    {
        QFETCH(bool, recursive);
        QFETCH(QStringList, filters);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        for (const char *name : {"sub/deeper/c.css", "a.css", "sub/b.js", ".htaccess"})
            writeFile(dir.filePath(QLatin1String(name)), "x");
        // An empty folder leaves no trace in a list of files.
        QDir().mkpath(dir.filePath(QStringLiteral("empty")));
        QCOMPARE(FileUtils::listFilesInFileSystem(dir.path(), recursive, filters), expected);
    }

    void listFilesTakesLinksToFilesOnly()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("a.txt")), "x");
        // This link leads back to the folder that holds it: following it would list the same files
        // again and again.
        QVERIFY(QFile::link(dir.path(), dir.filePath(QStringLiteral("loop"))));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("a.txt")), dir.filePath(QStringLiteral("b.txt"))));
        // The target does not exist, so c.txt must be missing from the result, while b.txt, whose
        // target does, is listed as a file.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone.txt")), dir.filePath(QStringLiteral("c.txt"))));
        QCOMPARE(FileUtils::listFilesInFileSystem(dir.path(), true), (QStringList{"a.txt", "b.txt"}));
        // No folder lists nothing, rather than the working folder or the root.
        QVERIFY(FileUtils::listFilesInFileSystem(QString(), true).isEmpty());
    }

    void removeContentDirectory_data()
    {
        QTest::addColumn<bool>("recursive");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("recursive empties the folder") << true << QStringList() << QStringList();
        QTest::newRow("otherwise only its files go")
            << false << QStringList() << QStringList{"sub/", "sub/f.txt"};
        // The names are paths relative to the folder: "f.txt" keeps the file at the top but not
        // sub/f.txt, and naming the folder "sub" does not protect what is in it.
        QTest::newRow("the files named stay, not a folder named")
            << true << QStringList{"f.txt", "sub"} << QStringList{"f.txt"};
        // The folder stays only because a kept file still lies in it; the f.txt at the top is
        // removed.
        QTest::newRow("a file named in a sub-folder stays with its folder")
            << true << QStringList{"sub/f.txt"} << QStringList{"sub/", "sub/f.txt"};
    }

    void removeContentDirectory()
    {
        QFETCH(bool, recursive);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, left);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("sync"));
        writeFile(folder + QStringLiteral("/f.txt"), "x");
        writeFile(folder + QStringLiteral("/.hidden"), "x");
        writeFile(folder + QStringLiteral("/sub/f.txt"), "x");
        QVERIFY(FileUtils::removeContentDirectory(folder, recursive, kept));
        // The folder itself remains, whatever is removed from it.
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(tree(folder), left);
    }

    void removeContentDirectoryRemovesLinksNotTheirTargets()
    {
        QTemporaryDir dir;
        const QString outside = dir.filePath(QStringLiteral("outside"));
        writeFile(outside + QStringLiteral("/precious.txt"), "keep");
        const QString folder = dir.filePath(QStringLiteral("sync"));
        QVERIFY(QDir().mkpath(folder));
        // Following this link while emptying the folder would delete files outside it. The link
        // has to be removed as an entry, with its target left alone.
        QVERIFY(QFile::link(outside, folder + QStringLiteral("/linkdir")));
        QVERIFY(QFile::link(outside + QStringLiteral("/precious.txt"), folder + QStringLiteral("/linkfile")));
        QVERIFY(FileUtils::removeContentDirectory(folder, true));
        QCOMPARE(tree(folder), QStringList());
        QCOMPARE(readFile(outside + QStringLiteral("/precious.txt")), QByteArray("keep"));
    }

    void removeContentDirectoryRefusesAnEmptyPath()
    {
        LogCapture capture;
        // Qt takes an empty path for the working folder, so going on would empty whatever folder
        // the process runs in. The call is refused and logged as a broken rule of the caller.
        QVERIFY(!FileUtils::removeContentDirectory(QString(), true));
        QCOMPARE(capture.count(LogRecord::Invariant, QStringLiteral("without a folder")), 1);
    }

    void removeEmptyDirs_data()
    {
        QTest::addColumn<bool>("keepRoot");
        QTest::addColumn<bool>("rootLeft");
        QTest::newRow("keeping the root") << true << true;
        QTest::newRow("the emptied root goes too") << false << false;
    }

    void removeEmptyDirs()
    {
        QFETCH(bool, keepRoot);
        QFETCH(bool, rootLeft);
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("gen"));
        // Folder b becomes empty only once c is gone, and a only after b, so the removal has to
        // work from the deepest folder upwards.
        QVERIFY(QDir().mkpath(root + QStringLiteral("/a/b/c")));
        QVERIFY(QDir().mkpath(root + QStringLiteral("/d")));
        FileUtils::removeEmptyDirs(root, keepRoot);
        QCOMPARE(QFileInfo(root).isDir(), rootLeft);
        // This holds in both rows, as the tree of a missing folder is an empty list too.
        QCOMPARE(tree(root), QStringList());
    }

    void removeEmptyDirsKeepsFoldersWithFiles()
    {
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("gen"));
        writeFile(root + QStringLiteral("/a/b/page.html"), "x");
        writeFile(root + QStringLiteral("/h/.hidden"), "x");
        // Below a, the branch with the page stays while this empty one goes with both its levels.
        QVERIFY(QDir().mkpath(root + QStringLiteral("/a/empty/deeper")));
        // A link to an empty folder is an entry of its own folder, and is
        // never followed.
        const QString outside = dir.filePath(QStringLiteral("outside/empty"));
        QVERIFY(QDir().mkpath(outside));
        QVERIFY(QDir().mkpath(root + QStringLiteral("/l")));
        QVERIFY(QFile::link(outside, root + QStringLiteral("/l/link")));
        // The root may be removed here, but it stays because files remain below it.
        FileUtils::removeEmptyDirs(root, false);
        QCOMPARE(tree(root),
                 (QStringList{"a/", "a/b/", "a/b/page.html", "h/", "h/.hidden", "l/", "l/link/"}));
        QVERIFY(QFileInfo(outside).isDir());
    }

    void copyDirCopiesTheTree()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("demo"));
        writeFile(source + QStringLiteral("/trvoproject.xml"), "p");
        writeFile(source + QStringLiteral("/pages/1.xml"), "1");
        writeFile(source + QStringLiteral("/.hidden"), "h");
        // A folder without files must be copied too, which a copy driven by a list of files would
        // miss.
        QVERIFY(QDir().mkpath(source + QStringLiteral("/photos")));
        // Neither copy nor copy/of exists: the parents of the target are made on the way.
        const QString target = dir.filePath(QStringLiteral("copy/of/demo"));
        QString error;
        QVERIFY2(FileUtils::copyDir(source, target, true, &error), qPrintable(error));
        QCOMPARE(tree(target), tree(source));
        QCOMPARE(readFile(target + QStringLiteral("/pages/1.xml")), QByteArray("1"));
    }

    void copyDirWithoutRecursionCopiesFilesOnly()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("s"));
        writeFile(source + QStringLiteral("/a.png"), "a");
        writeFile(source + QStringLiteral("/sub/b.png"), "b");
        QVERIFY(FileUtils::copyDir(source, dir.filePath(QStringLiteral("t")), false));
        // Without recursion not even the empty folder sub is made.
        QCOMPARE(tree(dir.filePath(QStringLiteral("t"))), QStringList{"a.png"});
    }

    void copyDirIntoItselfIsRefused_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("the folder itself") << "s";
        QTest::newRow("a sub-folder") << "s/sub/copy";
        // The text of this path begins outside s. Only after ".." is resolved does it prove to lie
        // inside, although the folder t does not exist.
        QTest::newRow("a sub-folder through ..") << "t/../s/new";
        // Here the text gives no hint at all: the link has to be resolved to see that the target
        // is inside the source.
        QTest::newRow("a sub-folder through a link") << "link/inside";
    }

    void copyDirIntoItselfIsRefused()
    {
        QFETCH(QString, target);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("s"));
        writeFile(source + QStringLiteral("/sub/a.txt"), "a");
        QVERIFY(QFile::link(source, dir.filePath(QStringLiteral("link"))));
        // The refusal has to come before any folder is made, so the source is compared with this
        // earlier state.
        const QStringList before = tree(source);
        QString error;
        QVERIFY(!FileUtils::copyDir(source, dir.filePath(target), true, &error));
        QVERIFY2(error.contains(QStringLiteral("itself")), qPrintable(error));
        QCOMPARE(tree(source), before);
    }

    void checkInsideFolder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("inside");
        QTest::newRow("a file of the folder") << "project/file.txt" << true;
        // The file does not exist, so the decision rests on the folder that is to hold it. Without
        // this case no new file could ever be written.
        QTest::newRow("a file still to be written") << "project/sub/new.xml" << true;
        // Inside means strictly below the folder.
        QTest::newRow("the folder itself") << "project" << false;
        // The text starts with the folder's name, so a comparison of prefixes without resolving
        // ".." would accept it.
        QTest::newRow("a sibling through ..") << "project/../outside/o.txt" << false;
        QTest::newRow("a link to a file of the folder") << "project/in-link" << true;
        QTest::newRow("a link to an outside file") << "project/out-link" << false;
        // The target is missing, yet writing through the link would create it outside, so the link
        // must be judged by where it points.
        QTest::newRow("a dangling link leading out") << "project/dangling-out" << false;
        QTest::newRow("a file under a link to an outside folder") << "project/out-folder/o.txt" << false;
        QTest::newRow("a new file under a link to an outside folder")
            << "project/out-folder/new.xml" << false;
        QTest::newRow("a chain of links leading out") << "project/chain" << false;
        // A loop never arrives at a place that could be judged, so it is refused, and the check
        // must end and not turn for ever.
        QTest::newRow("a loop of links") << "project/loop-a" << false;
    }

    void checkInsideFolder()
    {
        QFETCH(QString, path);
        QFETCH(bool, inside);
        QTemporaryDir dir;
        makeFolderWithLinks(dir);

        QString error;
        // The folder is passed with a trailing slash, which must not change the answer.
        QCOMPARE(FileUtils::checkInsideFolder(dir.filePath(path), dir.filePath("project/"), &error), inside);
        if (!inside)
            QVERIFY2(error.contains(QDir::toNativeSeparators(dir.filePath(path))), qPrintable(error));
    }

    void checkReadableInsideFolder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("a file of the folder") << "project/file.txt"
                                              << "";
        // Nothing leads out and nothing could block, so the check lets it pass and leaves the
        // failure to the read itself.
        QTest::newRow("a missing file, whose reading fails") << "project/missing.txt"
                                                             << "";
        QTest::newRow("a link to a file of the folder") << "project/in-link"
                                                        << "";
        QTest::newRow("a link to an outside file") << "project/out-link"
                                                   << "leads out of the folder";
        QTest::newRow("a file under a link to an outside folder") << "project/out-folder/o.txt"
                                                                  << "leads out of the folder";
        // The type has to be found without opening the entry, because opening a pipe for reading
        // waits for a writer.
        QTest::newRow("a named pipe, never opened") << "project/pipe"
                                                    << "is not a regular file.";
        QTest::newRow("a link to a named pipe") << "project/pipe-link"
                                                << "is not a regular file.";
        QTest::newRow("a folder") << "project/sub"
                                  << "is not a regular file.";
    }

    void checkReadableInsideFolder()
    {
        QFETCH(QString, path);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        makeFolderWithLinks(dir);

        QString error;
        QCOMPARE(FileUtils::checkReadableInsideFolder(dir.filePath(path), dir.filePath("project/"), &error),
                 refusal.isEmpty());
        // An accepted path must leave the error empty, and a refused one must give the right
        // reason: leading out and not being a regular file are different messages.
        QVERIFY2(refusal.isEmpty() ? error.isEmpty() : error.contains(refusal), qPrintable(error));
        if (!refusal.isEmpty())
            QVERIFY2(error.contains(QDir::toNativeSeparators(dir.filePath(path))), qPrintable(error));
    }

    void copyDirDoesNotFollowFolderLinks()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("s"));
        writeFile(source + QStringLiteral("/a.txt"), "a");
        // The link points to the folder being copied. Following it would nest copies without end;
        // it is left out of the copy, as the single expected file shows.
        QVERIFY(QFile::link(source, source + QStringLiteral("/loop")));
        QVERIFY(FileUtils::copyDir(source, dir.filePath(QStringLiteral("t"))));
        QCOMPARE(tree(dir.filePath(QStringLiteral("t"))), QStringList{"a.txt"});
    }

    void copyDirOfMissingSourceFails()
    {
        QTemporaryDir dir;
        QString error;
        QVERIFY(!FileUtils::copyDir(dir.filePath(QStringLiteral("none")), dir.filePath(QStringLiteral("t")),
                                    true, &error));
        QVERIFY(!error.isEmpty());
    }

    void md5_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("text") << QByteArray("The quick brown fox");
        // The file is long enough to be read in several pieces, so the digest has to be carried on
        // from one to the next.
        QTest::newRow("larger than a read buffer") << QByteArray(100000, '\x7f');
    }

    void md5()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f"));
        writeFile(path, content);
        // The reference value is computed from the content in memory, so no digest has to be
        // written out in the rows.
        QCOMPARE(FileUtils::md5(path),
                 QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex()));
    }

    // An empty text marks the failure without ambiguity, as even an empty file has a digest of 32
    // digits.
    void md5OfUnreadableFileIsEmpty() { QVERIFY(FileUtils::md5(QStringLiteral("/nonexistent/f")).isEmpty()); }

    void fileSizeToString_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("bytes") << qint64(512) << "512 bytes";
        // The units step by 1024: 1536 / 1024 = 1.5, and 10485760 / 1024 / 1024 = 10.0. Above
        // plain bytes one decimal is written.
        QTest::newRow("kilobytes") << qint64(1536) << "1.5 kB";
        QTest::newRow("megabytes") << qint64(10485760) << "10.0 MB";
    }

    void fileSizeToString()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(FileUtils::fileSizeToString(bytes), text);
    }

    void checkWritingRight_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("existing folder") << ""
                                         << "" << true;
        QTest::newRow("new name in an existing folder") << ""
                                                        << "New site" << true;
        // Folders that do not exist yet are no obstacle as long as they could be made.
        QTest::newRow("folders still to be made") << "not/yet"
                                                  << "site" << true;
        QTest::newRow("under a file") << "file.txt"
                                      << "site" << false;
        QTest::newRow("under a file, deeper") << "file.txt/x"
                                              << "" << false;
        // The name has to be a single part of a path: a separator or ".." would move the result to
        // another folder than the one checked.
        QTest::newRow("name with a separator") << ""
                                               << "a/b" << false;
        QTest::newRow("name going up") << ""
                                       << ".." << false;
    }

    void checkWritingRight()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(bool, allowed);
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("file.txt")), "x");
        // The check may try things out on the disk, but the folder must look the same afterwards,
        // with no trial file and no folder made on the way.
        const QStringList before = tree(dir.path());
        QString error;
        QCOMPARE(FileUtils::checkWritingRightInFolder(dir.filePath(folder), name, &error), allowed);
        // The error is filled exactly when the answer is no, so a caller can show it without
        // further tests.
        QCOMPARE(error.isEmpty(), allowed);
        QCOMPARE(tree(dir.path()), before);
    }

    void checkFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain name") << "My site" << true;
        QTest::newRow("accents and dots inside") << "Caf\u00e9 v1.2" << true;
        // This row and the next sit on both sides of the length limit, which is itself still
        // allowed.
        QTest::newRow("longest name") << QString(FileUtils::MAX_FILE_NAME_LENGTH, QLatin1Char('a')) << true;
        QTest::newRow("one character too long")
            << QString(FileUtils::MAX_FILE_NAME_LENGTH + 1, QLatin1Char('a')) << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks only") << "   " << false;
        QTest::newRow("blank at the end") << "site " << false;
        QTest::newRow("going up and down") << "../x" << false;
        QTest::newRow("separator") << "a/b" << false;
        // The backslash is refused along with the slash, though some systems would take it for an
        // ordinary character.
        QTest::newRow("other separator") << "a\\b" << false;
        QTest::newRow("current folder") << "." << false;
        QTest::newRow("parent folder") << ".." << false;
        QTest::newRow("control character") << "a\tb" << false;
        // The question mark is not allowed in file names on Windows.
        QTest::newRow("reserved character") << "what?" << false;
    }

    void checkFileName()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QString error;
        QCOMPARE(FileUtils::checkFileName(name, &error), accepted);
        QCOMPARE(error.isEmpty(), accepted);
    }

    void elidedFolder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("widthInChars");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fits") << "/home/me/sites" << 40 << "/home/me/sites";
        // The first folder and as many of the last ones as fit are kept:
        // "/home/…/Websites/Trevandi/Client" has exactly 32 characters.
        QTest::newRow("middle folders dropped first")
            << "/home/me/Documents/Websites/Trevandi/Client" << 32 << "/home/…/Websites/Trevandi/Client";
        // "/home/…/Client" takes 14 of the 16 characters; with "/Websites" it would need 23.
        QTest::newRow("keeps only the last when narrow")
            << "/home/me/Documents/Websites/Client" << 16 << "/home/…/Client";
        // The full path has 19 characters, one too many. Dropping a and b gives 17, while keeping
        // b would bring it back to 19.
        QTest::newRow("relative path") << "projects/a/b/c/last" << 18 << "projects/…/c/last";
        QTest::newRow("trailing slash kept") << "/home/me/Documents/Websites/" << 22 << "/home/…/Websites/";
    }

    void elidedFolder()
    {
        QFETCH(QString, path);
        QFETCH(int, widthInChars);
        QFETCH(QString, expected);
        QFont font(QStringLiteral("Monospace"));
        font.setStyleHint(QFont::TypeWriter);
        // The widths in the rows are counted in characters, which only works when every character
        // is equally wide. QFontInfo describes the font really found, which may differ from the
        // one requested.
        if (!QFontInfo(font).fixedPitch())
            QSKIP("no fixed-pitch font on this machine");
        const QFontMetrics metrics(font);
        const int width = metrics.horizontalAdvance(QString(widthInChars, QLatin1Char('W')));
        const QString elided = FileUtils::elidedFolder(path, metrics, width);
        QCOMPARE(elided, expected);
        // The width is a hard limit, measured with the same metrics the function was given.
        QVERIFY(metrics.horizontalAdvance(elided) <= width);
    }

    void elidedFolderNeverExceedsTheWidth()
    {
        const QFontMetrics metrics(QApplication::font());
        const QString path = QStringLiteral("/averyveryverylongfirstfolder/x/averyveryverylonglastfolder");
        // At 10 pixels not even the last folder name fits, so dropping whole folders is not enough
        // and the text has to be cut further. The wider values cover the steps up to a moderate
        // shortening.
        for (int width : {10, 50, 120, 400}) {
            const QString elided = FileUtils::elidedFolder(path, metrics, width);
            QVERIFY2(metrics.horizontalAdvance(elided) <= width, qPrintable(elided));
        }
    }
};

PLATFORM_TEST_MAIN(TestFileUtils)

#include "tst_fileutils.moc"
