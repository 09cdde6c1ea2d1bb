/*
 * Tests how the files recorded for a generated site turn into the transfers its server still
 * needs. The tests on a project open one through OpenLog, start a run with initLogs(), then change
 * the record with setGeneratedFiles() and removeKey(). pendingTransfers() compares the resulting
 * sync log with the server log, and markTransferDone() records a path as handled. save() and
 * saveTransferLogs() put the state on disk, and a further initLogs() reads it back as the next run
 * would. The line format and the path check are tested on their own, with plain strings and
 * temporary folders.
 */
#include "AppTestMain.h"
#include "GenerationTestBench.h"
#include "LogCapture.h"
#include "ReadOnlyFolder.h"
#include "WebSynchronization/Logger/GeneratedPath.h"

#include <QXmlStreamReader>

// QTest::addColumn and QFETCH carry their values in a QVariant, so the enum must be a declared
// metatype before it can be a data column. The macro has to stand at file scope, ahead of the
// first use.
Q_DECLARE_METATYPE(ServerRecord)

// The change log of a generation target: the files recorded per sync key in
// "logger.xml", and the two transfer logs whose difference is what the
// server still needs.
class TestChangeLog : public QObject
{
    Q_OBJECT

    // The preview log of an opened project, started for a run.
    struct OpenLog
    {
        // The order of these three members matters: each initializer uses the member above it, and
        // destruction runs the other way, so the project goes before the bench that opened it.
        GenerationTestBench bench;
        std::unique_ptr<Project> project = bench.open();
        // Null when the project did not open. The tests check it before anything else, because
        // site() and the helpers below dereference it unchecked.
        LoggerSynchronization *log = project ? project->syncLogger(1) : nullptr;
        QString site() const { return log->siteRoot(); }
        bool writeSiteFile(const QString &relative, const QByteArray &content)
        {
            // The two parts are joined without a separator, so this relies on siteRoot() ending in
            // a slash.
            return FileUtils::writeFileContent(site() + relative, content);
        }
        // Writes "index.html", recorded under "page-1", and "old.html" under
        // "page-2".
        bool recordTwoPages()
        {
            // Failures come back as a bool because QVERIFY returns from the enclosing function
            // without a value and so only fits void functions. The calling test wraps this helper
            // in its own QVERIFY.
            if (!writeSiteFile("index.html", "<html>1</html>") ||
                !writeSiteFile("old.html", "<html>old</html>"))
                return false;
            // The files are written before they are recorded, because the put lines expected later
            // carry the MD5 of the content on disk.
            log->setGeneratedFiles("page-1", {"index.html"});
            log->setGeneratedFiles("page-2", {"old.html"});
            return true;
        }
    };

    // Turns entries into their log lines, so that one QCOMPARE checks kind, path, fingerprint and
    // order together and a failure prints readable text.
    static QStringList describe(const QList<TransfertEntry> &entries)
    {
        QStringList lines;
        for (const TransfertEntry &entry : entries)
            lines << BaseTransfertSynchroLogger::lineOf(entry);
        return lines;
    }

private slots:
    // Qt Test runs each private slot as a test, except that a slot named after a test with "_data"
    // added supplies the rows for that test. Renaming one of such a pair without the other leaves
    // the test without its rows.
    void transfertLines_data();
    void transfertLines();
    void aDamagedLineStopsTheLoadNamingFileAndLine();
    void pathsWithSpacesSurviveAWriteAndARead();
    void aLoadedLineKeepsExactlyWhatLiesBetweenLineEnds_data();
    void aLoadedLineKeepsExactlyWhatLiesBetweenLineEnds();
    void loggerDocumentShape();
    void aLaterDuplicateKeyWins();
    void pendingTransfers();
    void aRemovalNeverOnTheServerGoesOnceDone();
    void aPutDoneOverARemovalLineReplacesIt();
    void aPathUnderSeveralKeysGoesWithTheLastKey();
    void clearingTheSiteKeepsWhatTheServerMustLose_data();
    void clearingTheSiteKeepsWhatTheServerMustLose();
    void aPageDeletedAfterAnUnsentRebuildLeavesTheServer();
    void aRebuildThatCannotEmptyTheSiteDropsADamagedLog_data();
    void aRebuildThatCannotEmptyTheSiteDropsADamagedLog();
    void generatedPathCheck_data();
    void generatedPathCheck();
    void writesThatFailAreReported();
};

void TestChangeLog::transfertLines_data()
{
    QTest::addColumn<QString>("line");
    // Holds the entry kind as a number: 0 is a put, 1 a removal and -1 a line that could not be
    // parsed. Path and fingerprint are expected empty for an invalid line.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("md5");
    // Counting from 0, the plus sign is at 0, its space at 1, "a" at 2 and the last space at 3.
    // The next row has its last space at 4, which is the lowest position accepted for a put.
    QTest::newRow("a put of a one-character path is invalid (last space at 3)") << "+ a b" << -1 << ""
                                                                                << "";
    QTest::newRow("a put of a two-character path is valid (last space at 4)") << "+ ab c" << 0 << "ab"
                                                                              << "c";
    // The path runs from position 2 to the last space, here at 14, so the space inside "my
    // page.html" stays in the path. This works because a fingerprint holds no space.
    QTest::newRow("a put splits at its last space") << "+ my page.html 0a1b" << 0 << "my page.html"
                                                    << "0a1b";
    // A removal has no fingerprint, so all that follows the prefix is the path and its spaces need
    // no splitting.
    QTest::newRow("a removal") << "- css/old file.css" << 1 << "css/old file.css"
                               << "";
    QTest::newRow("the prefixes are case-sensitive and need their space") << "+page.html 0a1b" << -1 << ""
                                                                          << "";
    QTest::newRow("an empty line is invalid") << "" << -1 << ""
                                              << "";
    QTest::newRow("any other line is invalid") << "* page.html" << -1 << ""
                                               << "";
}

void TestChangeLog::transfertLines()
{
    QFETCH(QString, line);
    QFETCH(int, kind);
    QFETCH(QString, path);
    QFETCH(QString, md5);
    const TransfertEntry entry = BaseTransfertSynchroLogger::parseLine(line);
    QCOMPARE(int(entry.kind), kind);
    QCOMPARE(entry.path, path);
    QCOMPARE(entry.md5, md5);
}

void TestChangeLog::aDamagedLineStopsTheLoadNamingFileAndLine()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("logger_transfert_sync.txt");
    // The file starts with a UTF-8 byte-order mark and mixes both line ends. Its third line is the
    // put with a one-character path that the parser refuses. The hex escape ends properly because
    // the plus sign after it is not a hex digit.
    QVERIFY(writeFile(path, "\xEF\xBB\xBF+ index.html 0a1b\r\n- old.html\n+ a b\n+ page.html 2c3d\n"));
    BaseTransfertSynchroLogger log;
    log.setFilePath(path);
    QString error;
    QVERIFY(!log.load(&error));
    // Lines are counted from 1, and the path is expected with the separators of the platform, as a
    // user would see it.
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)) && error.contains("line 3"), qPrintable(error));
    // The two good lines ahead of the damaged one must not stay behind: a load gives the whole log
    // or nothing.
    QVERIFY(log.entries().isEmpty());

    // Without the damaged line, the byte-order mark and both line ends read.
    QVERIFY(writeFile(path, "\xEF\xBB\xBF+ index.html 0a1b\r\n- old.html\n"));
    QVERIFY(log.load(&error));
    QCOMPARE(log.entries().keys(), (QStringList{"index.html", "old.html"}));
    QCOMPARE(log.entry("index.html").md5, QStringLiteral("0a1b"));

    // A missing file is an empty log.
    log.setFilePath(dir.filePath("none.txt"));
    QVERIFY(log.load(&error));
    QVERIFY(log.entries().isEmpty());
}

void TestChangeLog::pathsWithSpacesSurviveAWriteAndARead()
{
    QTemporaryDir dir;
    BaseTransfertSynchroLogger log;
    log.setFilePath(dir.filePath("log.txt"));
    log.addOrReplace({"photos/my summer.jpg", TransfertKind::Put, "9e107d9d372bb6826bd81d3542a419d6"});
    log.addOrReplace({"a b/c d.html", TransfertKind::Remove, QString()});
    QVERIFY(log.write());
    // The entries were added in the other order, so this also fixes that lines are sorted by path,
    // whatever their kind. The comparison is on bytes: no byte-order mark, a plain line feed as
    // line end, and one after the last line too.
    QCOMPARE(fileContent(dir.filePath("log.txt")),
             QByteArray("- a b/c d.html\n+ photos/my summer.jpg 9e107d9d372bb6826bd81d3542a419d6\n"));
    BaseTransfertSynchroLogger read;
    read.setFilePath(dir.filePath("log.txt"));
    QVERIFY(read.load());
    QCOMPARE(read.entries(), log.entries());
}

void TestChangeLog::aLoadedLineKeepsExactlyWhatLiesBetweenLineEnds_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("paths");
    // In these rows the load itself succeeds. Unlike a line of the wrong form, which stops the
    // load, a well-formed line whose path or fingerprint holds a control character is left out and
    // the lines around it are kept.
    QTest::newRow("a line ended by a carriage return and a line feed")
        << QByteArray("+ index.html 0a1b\r\n- old.html\r\n") << QStringList{"index.html", "old.html"};
    // Only one carriage return belongs to the line end. The other stays in the path, which is then
    // refused rather than trimmed to "old.html", a different file.
    QTest::newRow("a removal whose path ends in a carriage return is refused")
        << QByteArray("- old.html\r\r\n- kept.html\n") << QStringList{"kept.html"};
    QTest::newRow("a put whose fingerprint ends in a carriage return is refused")
        << QByteArray("+ page.html 0a1b\r\r\n+ kept.html 2c3d\n") << QStringList{"kept.html"};
    // A carriage return alone does not end a line. If it did, this would read as a removal of "a"
    // followed by "b.html", which is no entry and would stop the load.
    QTest::newRow("a path holding a carriage return is refused")
        << QByteArray("- a\rb.html\n- kept.html\n") << QStringList{"kept.html"};
    QTest::newRow("a path holding a tab is refused")
        << QByteArray("- a\tb.html\n- kept.html\n") << QStringList{"kept.html"};
}

// Whatever is read is written back as it was read, and reads back the same:
// rewrites never turn a damaged path into another one.
void TestChangeLog::aLoadedLineKeepsExactlyWhatLiesBetweenLineEnds()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, paths);
    QTemporaryDir dir;
    const QString path = dir.filePath("logger_transfert_server.txt");
    QVERIFY(writeFile(path, content));
    BaseTransfertSynchroLogger log;
    log.setFilePath(path);
    QString error;
    QVERIFY2(log.load(&error), qPrintable(error));
    QCOMPARE(log.entries().keys(), paths);
    // A copy taken before the loop, so the reloads below cannot change what they are compared
    // with.
    const auto entries = log.entries();
    // Repeated so that a loss of one character at each write and read would show as well as a
    // single one.
    for (int rewrite = 0; rewrite < 3; ++rewrite) {
        QVERIFY(log.write(&error));
        QVERIFY2(log.load(&error), qPrintable(error));
        QCOMPARE(log.entries(), entries);
    }
}

void TestChangeLog::loggerDocumentShape()
{
    OpenLog open;
    QVERIFY(open.log);
    QVERIFY(open.log->initLogs());
    QVERIFY(open.writeSiteFile("b.html", "b") && open.writeSiteFile("a.html", "a"));
    // Recorded out of order on purpose: the document is expected sorted by key. "css/a.css" is
    // never written to the site, yet must still be listed, so the change log follows what is
    // recorded and not what is on disk.
    open.log->setGeneratedFiles("key-b", {"b.html"});
    open.log->setGeneratedFiles("key-a", {"a.html", "css/a.css"});
    QVERIFY(open.log->save());

    QFile file(open.log->logFolder() + "logger.xml");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    // The first call enters the root element, the second its "items" child. Each later
    // readNextStartElement() returns false at the end tag of the element it is in, which is what
    // ends the loops.
    QVERIFY(xml.readNextStartElement());
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name().toString(), QStringLiteral("items"));
    QCOMPARE(xml.attributes().value("type").toString(), QStringLiteral("Map[QString]=LogSyncItem"));
    QStringList keys;
    QList<QStringList> files;
    while (xml.readNextStartElement()) {
        QCOMPARE(xml.name().toString(), QStringLiteral("ITEM"));
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name().toString(), QStringLiteral("KEY"));
        keys << xml.readElementText();
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name().toString(), QStringLiteral("VAL"));
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name().toString(), QStringLiteral("files"));
        QStringList listed;
        while (xml.readNextStartElement())
            listed << xml.readElementText();
        files << listed;
        // The inner loop stopped at the end of "files". These two calls read on to the end of VAL
        // and then of ITEM. Without them the outer loop would meet the end of VAL, take it for the
        // end of the list and stop after one item.
        xml.skipCurrentElement(); // VAL
        xml.skipCurrentElement(); // ITEM
    }
    // A document cut short ends the loops just as a complete one does, so only this check tells
    // them apart.
    QVERIFY(!xml.hasError());
    QCOMPARE(keys, (QStringList{"key-a", "key-b"}));
    QCOMPARE(files, (QList<QStringList>{{"a.html", "css/a.css"}, {"b.html"}}));
}

void TestChangeLog::aLaterDuplicateKeyWins()
{
    OpenLog open;
    QVERIFY(open.log && open.log->initLogs());
    // The angle brackets of the type are written as entities because a bare "<" is not allowed in
    // an XML attribute. Each use of arg() below fills in another file name under the same key.
    const QString item = "<ITEM><KEY>page-7</KEY><VAL><files type=\"QList&lt;QString&gt;\"><ITEM>%1</ITEM>"
                         "</files></VAL></ITEM>";
    QVERIFY(writeFile(open.log->logFolder() + "logger.xml",
                      ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LogSyncDatas><items "
                       "type=\"Map[QString]=LogSyncItem\">" +
                       item.arg("first.html") + item.arg("second.html") + "</items></LogSyncDatas>\n")
                          .toUtf8()));
    // The second initLogs() drops what the first one had in memory and reads the document just
    // written.
    QVERIFY(open.log->initLogs());
    QVERIFY(open.log->hasKey("page-7"));
    // The later item replaces the earlier one as a whole; the two file lists are not merged.
    QCOMPARE(open.log->releasedFiles("page-7"), QStringList{"second.html"});
}

void TestChangeLog::pendingTransfers()
{
    OpenLog open;
    QVERIFY(open.log && open.log->initLogs());
    QVERIFY(open.recordTwoPages());
    const QString md5 = FileUtils::md5(open.site() + "index.html");
    // The server log is still empty, so both files are pending, in path order.
    QCOMPARE(describe(open.log->pendingTransfers()),
             (QStringList{"+ index.html " + md5, "+ old.html " + FileUtils::md5(open.site() + "old.html")}));
    for (const TransfertEntry &entry : open.log->pendingTransfers())
        QVERIFY(open.log->markTransferDone(entry.path));
    QVERIFY(open.log->save() && open.log->saveTransferLogs());
    QVERIFY(open.log->pendingTransfers().isEmpty());

    // Regenerated with the same content: nothing to send.
    QVERIFY(open.log->initLogs());
    // initLogs() starts a run in which no key has been met. Only "page-1" is met again here, which
    // is what makes "page-2" obsolete further down.
    open.log->markKeyMet("page-1");
    QVERIFY(open.writeSiteFile("index.html", "<html>1</html>"));
    open.log->setGeneratedFiles("page-1", {"index.html"});
    QVERIFY(open.log->pendingTransfers().isEmpty());

    // A vanished key: its files are pending removals.
    QCOMPARE(open.log->obsoleteKeys(), QStringList{"page-2"});
    // The first call finds the key and turns its file into a removal. The second returns false, as
    // the key is already gone, and must not add anything to the list.
    QVERIFY(open.log->removeKey("page-2"));
    QVERIFY(!open.log->removeKey("page-2"));
    QCOMPARE(describe(open.log->pendingTransfers()), QStringList{"- old.html"});

    // New content: pending as a put.
    QVERIFY(open.writeSiteFile("index.html", "<html>2</html>"));
    open.log->setGeneratedFiles("page-1", {"index.html"});
    QCOMPARE(describe(open.log->pendingTransfers()),
             (QStringList{"+ index.html " + FileUtils::md5(open.site() + "index.html"), "- old.html"}));
}

void TestChangeLog::aRemovalNeverOnTheServerGoesOnceDone()
{
    OpenLog open;
    QVERIFY(open.log && open.log->initLogs());
    QVERIFY(open.writeSiteFile("draft.html", "draft"));
    open.log->setGeneratedFiles("draft", {"draft.html"});
    // The file was never sent, yet its removal is listed: the sync log turns the line into a
    // removal without asking whether the server log knows the path.
    open.log->removeKey("draft");
    QCOMPARE(describe(open.log->pendingTransfers()), QStringList{"- draft.html"});
    // Afterwards both logs hold the same removal line. For a put that would mean nothing is left
    // to send, but a removal is listed again and takes a second confirmation before it leaves both
    // logs.
    QVERIFY(open.log->markTransferDone("draft.html"));
    // The server log keeps a removal line; the next list holds it again,
    // and once done the path is in neither log.
    QCOMPARE(describe(open.log->pendingTransfers()), QStringList{"- draft.html"});
    QVERIFY(open.log->markTransferDone("draft.html"));
    QVERIFY(open.log->pendingTransfers().isEmpty());
    QVERIFY(!open.log->syncTransfertLog().contains("draft.html"));
    QVERIFY(!open.log->serverTransfertLog().contains("draft.html"));
}

void TestChangeLog::aPutDoneOverARemovalLineReplacesIt()
{
    OpenLog open;
    QVERIFY(open.log && open.log->initLogs());
    QVERIFY(open.writeSiteFile("news.html", "news"));
    open.log->setGeneratedFiles("news", {"news.html"});
    open.log->removeKey("news");
    open.log->pendingTransfers();
    QVERIFY(open.log->markTransferDone("news.html"));
    // This is the starting point the test needs: the server log now holds a removal line for a
    // path that is about to be generated again.
    QCOMPARE(int(open.log->serverTransfertLog().entry("news.html").kind), int(TransfertKind::Remove));

    open.log->setGeneratedFiles("news", {"news.html"});
    // Recording the file again turns its sync line back into a put. The removal line on the server
    // side must not add an entry of its own, hence exactly one.
    QCOMPARE(open.log->pendingTransfers().size(), 1);
    QVERIFY(open.log->markTransferDone("news.html"));
    const TransfertEntry server = open.log->serverTransfertLog().entry("news.html");
    QCOMPARE(int(server.kind), int(TransfertKind::Put));
    QCOMPARE(server.md5, FileUtils::md5(open.site() + "news.html"));
    // Saved and read back to show that the put also replaced the removal line on disk. Had the old
    // line survived, the next run would list the path again.
    QVERIFY(open.log->saveTransferLogs());
    QVERIFY(open.log->initLogs());
    QVERIFY(open.log->pendingTransfers().isEmpty());
}

void TestChangeLog::aPathUnderSeveralKeysGoesWithTheLastKey()
{
    OpenLog open;
    QVERIFY(open.log && open.log->initLogs());
    QVERIFY(open.writeSiteFile("shop/content.js", "shop"));
    open.log->setGeneratedFiles("page-a", {"a.html", "shop/content.js"});
    open.log->setGeneratedFiles("page-b", {"b.html", "shop/content.js"});
    // releasedFiles() gives the files that no other key lists, in other words those that would
    // leave the site with this key. The shared script is held back by "page-b".
    QCOMPARE(open.log->releasedFiles("page-a"), QStringList{"a.html"});
    open.log->removeKey("page-a");
    QVERIFY(open.log->syncTransfertLog().entry("shop/content.js").kind == TransfertKind::Put);
    // With "page-a" gone, "page-b" is the last key to list the script, so it is now released too
    // and the removal below marks it as such.
    QCOMPARE(open.log->releasedFiles("page-b"), (QStringList{"b.html", "shop/content.js"}));
    open.log->removeKey("page-b");
    QVERIFY(open.log->syncTransfertLog().entry("shop/content.js").kind == TransfertKind::Remove);

    // Rewriting a key's files keeps a file another key still lists.
    open.log->setGeneratedFiles("page-a", {"shop/content.js"});
    open.log->setGeneratedFiles("page-b", {"shop/content.js"});
    // The new list replaces the former one, so "page-a" no longer lists the script. Its line must
    // stay a put because "page-b" still does.
    open.log->setGeneratedFiles("page-a", {"a2.html"});
    QVERIFY(open.log->syncTransfertLog().entry("shop/content.js").kind == TransfertKind::Put);
}

void TestChangeLog::clearingTheSiteKeepsWhatTheServerMustLose_data()
{
    QTest::addColumn<ServerRecord>("server");
    QTest::addColumn<QStringList>("pending");
    // "index.html" is pending although its content is unchanged and was marked as sent: after a
    // clear, a former put counts only as something the server may hold. The entries come in path
    // order, with removals and puts mixed.
    QTest::newRow("the same server: every file sent again, the others and the upload's leftover removed")
        << ServerRecord::Replace
        << QStringList{"- fr/.trvo-part-0123456789abcdef", "+ index.html", "- old.html"};
    QTest::newRow("another server: nothing of the former one")
        << ServerRecord::Forget << QStringList{"+ index.html"};
}

// The site was uploaded, and an upload cut short left its file on the
// server; then the site is emptied and written again without "old.html".
void TestChangeLog::clearingTheSiteKeepsWhatTheServerMustLose()
{
    QFETCH(ServerRecord, server);
    QFETCH(QStringList, pending);
    OpenLog open;
    QVERIFY(open.log && open.log->initLogs());
    QVERIFY(open.recordTwoPages());
    for (const TransfertEntry &entry : open.log->pendingTransfers())
        QVERIFY(open.log->markTransferDone(entry.path));
    // Enters the leftover of the cut upload in the server's record, though no key ever listed it.
    // That is how it can come up as a removal after the rebuild.
    QVERIFY(open.log->recordUploadTemporaries({"fr/.trvo-part-0123456789abcdef"}));
    QVERIFY(open.log->save() && open.log->saveTransferLogs());

    open.log->clear(server);
    // Only the record of the server stays, when it is kept.
    const QStringList left = FileUtils::listFilesInFileSystem(open.site(), true);
    QCOMPARE(left, server == ServerRecord::Replace
                       ? QStringList{LoggerSynchronization::serverTransfertFileName()}
                       : QStringList());
    QVERIFY(!open.log->hasKey("page-1"));

    QVERIFY(open.log->initLogs());
    // The change log counts as empty even when the server's record was kept, since that record is
    // not part of it.
    QVERIFY(open.log->isEmpty());
    QVERIFY(open.writeSiteFile("index.html", "<html>1</html>"));
    open.log->setGeneratedFiles("page-1", {"index.html"});
    // Built by hand rather than with describe(), because the data rows give no MD5 for the put.
    QStringList found;
    for (const TransfertEntry &entry : open.log->pendingTransfers())
        found << (entry.kind == TransfertKind::Put ? "+ " : "- ") + entry.path;
    QCOMPARE(found, pending);
}

// The site was uploaded, then rebuilt on the same server; the run that wrote
// it again sent nothing (its upload failed), and then a page was deleted:
// its file, which the server may hold, is still to be removed there.
void TestChangeLog::aPageDeletedAfterAnUnsentRebuildLeavesTheServer()
{
    OpenLog open;
    QVERIFY(open.log && open.log->initLogs());
    QVERIFY(open.recordTwoPages());
    for (const TransfertEntry &entry : open.log->pendingTransfers())
        QVERIFY(open.log->markTransferDone(entry.path));
    QVERIFY(open.log->save() && open.log->saveTransferLogs());

    open.log->clear(ServerRecord::Replace);
    QVERIFY(open.log->initLogs());
    QVERIFY(open.recordTwoPages());
    // Only save() is called and nothing is marked as done, as in a run whose upload failed. The
    // list is still asked for on the next line, as such a run would do before sending.
    QVERIFY(open.log->save());
    open.log->pendingTransfers();

    // From here on the test works from what the unsent run left on disk. "old.html" must still be
    // known as a file the server may hold, or its removal would be lost.
    QVERIFY(open.log->initLogs());
    QVERIFY(open.log->removeKey("page-2"));
    QVERIFY(open.log->save());
    // Read back once more, so the removal is proved to be on disk and not just in memory.
    QVERIFY(open.log->initLogs());
    QCOMPARE(describe(open.log->pendingTransfers()),
             (QStringList{"+ index.html " + FileUtils::md5(open.site() + "index.html"), "- old.html"}));
}

void TestChangeLog::aRebuildThatCannotEmptyTheSiteDropsADamagedLog_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("a change log cut short") << "logger.xml" << QByteArray("<LogSyncDatas><items");
    // The first line is a valid entry, so the row also covers a log that is damaged only after a
    // good start.
    QTest::newRow("a sync log with a line that is no entry")
        << "logger_transfert_sync.txt" << QByteArray("+ index.html 0a1b\nnot an entry\n");
}

// A folder of the site that cannot be emptied keeps the logs; one that
// cannot be read records nothing, and the runs after the rebuild start.
void TestChangeLog::aRebuildThatCannotEmptyTheSiteDropsADamagedLog()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    OpenLog open;
    QVERIFY(open.log && open.log->initLogs());
    QVERIFY(open.recordTwoPages());
    QVERIFY(open.log->save() && open.log->saveTransferLogs());
    // Gives the folder something that clear() has to delete and, once the folder is read-only,
    // cannot.
    QVERIFY(open.writeSiteFile("kept/photo.jpg", "photo"));
    QVERIFY(writeFile(open.log->logFolder() + name, content));
    QString error;
    // Makes sure the damage really stops a run from starting; otherwise the success expected at
    // the end would prove nothing.
    QVERIFY(!open.log->initLogs(&error));
    {
        // The inner block limits how long the folder is protected: the guard is destroyed at its
        // end, before the next run starts.
        const ReadOnlyFolder readOnly(open.site() + "kept");
        // If the protection did not take hold, clear() could empty the folder and the case under
        // test would not arise.
        QVERIFY(readOnly.isActive());
        open.log->clear(ServerRecord::Replace);
        QVERIFY(QFileInfo::exists(open.site() + "kept/photo.jpg"));
    }
    QVERIFY2(open.log->initLogs(&error), qPrintable(error));
    // Expected for both rows. When only the sync log is damaged, the readable change log must go
    // too, so that neither speaks of a site the other does not know.
    QVERIFY(!open.log->hasKey("page-1"));
}

void TestChangeLog::generatedPathCheck_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("a file of the site") << "index.html" << true;
    QTest::newRow("a file in a language folder") << "fr/index.html" << true;
    QTest::newRow("a name with spaces") << "trvo_res/files/price list.txt" << true;
    QTest::newRow("the parent folder") << "../outside.txt" << false;
    // "fr/.." leads back to the folder itself and the second step leaves it, so looking at the
    // start of the path is not enough.
    QTest::newRow("a parent step inside the path") << "fr/../../outside.txt" << false;
    QTest::newRow("an absolute path") << "/var/outside.txt" << false;
    QTest::newRow("a drive letter") << "C:/outside.txt" << false;
    QTest::newRow("a backslash") << "fr\\index.html" << false;
    QTest::newRow("a control character") << "index\n.html" << false;
    QTest::newRow("the folder itself") << "." << false;
    QTest::newRow("no path") << "" << false;
    // Nothing in the text of this path is wrong. It can only be refused by following the link on
    // disk, and that must work although "outside.txt" does not exist.
    QTest::newRow("through a link out of the folder") << "link/outside.txt" << false;
}

void TestChangeLog::generatedPathCheck()
{
    QFETCH(QString, relative);
    QFETCH(bool, accepted);
    QTemporaryDir dir;
    // A second temporary folder, so that the link made below leads to a place that is not under
    // the checked folder.
    QTemporaryDir outside;
    const QString folder = dir.filePath("site") + "/";
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::link(outside.path(), folder + "link"));
    QString error;
    QCOMPARE(GeneratedPath::check(folder, relative, &error), accepted);
    // The message is filled exactly when the path is refused, so a caller can show it without a
    // further test.
    QCOMPARE(error.isEmpty(), accepted);
}

void TestChangeLog::writesThatFailAreReported()
{
    OpenLog open;
    QVERIFY(open.log && open.log->initLogs());
    open.log->setGeneratedFiles("page", {"index.html"});
    // A file where the log folder should be: nothing can be written there.
    const QString folder = open.log->logFolder();
    QVERIFY(QDir(folder).removeRecursively());
    // logFolder() ends in a slash, which cleanPath() strips; with it the name could not be that of
    // a regular file.
    QVERIFY(writeFile(QDir::cleanPath(folder), "not a folder"));
    QString error;
    QVERIFY(!open.log->save(&error));
    // The transfer log is written first.
    QVERIFY2(error.contains("logger_transfert_sync.txt"), qPrintable(error));
    // Emptied so that the message checked below can only come from saveTransferLogs() and not be
    // left over from save().
    error.clear();
    QVERIFY(!open.log->saveTransferLogs(&error));
    QVERIFY2(error.contains("logger_transfert_sync.txt"), qPrintable(error));
}

// Supplies the main function that runs the class. The include after it brings in the meta-object
// code, which is needed here because a Q_OBJECT class is defined in a .cpp file, and it must come
// after that class.
APP_TEST_MAIN(TestChangeLog)
#include "tst_changelog.moc"
