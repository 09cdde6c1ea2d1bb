/*
 * Writes small Mosslat sites into a temporary folder, reads them with the page reader or with the
 * whole job, and checks the grid or the log that results. The column tests give one page straight
 * to MapPageMosslat and flatten the layout into short texts, so a data row shows the old widths
 * next to the expected columns. The tests of the whole job look at its trace and failure records
 * instead, and compare a listing of the folder tree taken before the run with one taken after it.
 * That listing has to be taken once the set-up has written its last file. init gives each data row
 * a new folder, so no row sees the files of another.
 */
#include "AppTestMain.h"
#include "FolderFingerprint.h"
#include "LogCapture.h"
#include "MIGRATION_PROJETCS/Mosslat/DataBlockSubBox.h"
#include "MIGRATION_PROJETCS/Mosslat/DataGridLayout.h"
#include "MIGRATION_PROJETCS/Mosslat/DataRow.h"
#include "MIGRATION_PROJETCS/Mosslat/MigrationMosslagWorker.h"
#include "MIGRATION_PROJETCS/Mosslat/MigrationMosslatMainProcess.h"
#include "MIGRATION_PROJETCS/Mosslat/pages/MapPageMosslat.h"
#include "NamedPipes.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "ProjectTestHelpers.h"

#include <QTemporaryDir>

// Mosslat project folders read page by page into grid layouts: the columns
// each block takes on the four screen classes, the work screens, untrusted
// files, and that nothing is ever written.
class TestMosslatReading : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> mDir;

    // Both paths end in a slash, so the tests append relative names directly. The tests do not
    // create the target folder themselves, which is why its mere existence after a run counts as a
    // write.
    QString source() const { return mDir->path() + "/Site/"; }
    QString target() const { return mDir->path() + "/New/"; }

    // Every folder and file below the test folder, with the files' prints.
    QMap<QString, QString> treeListing() const
    {
        QMap<QString, QString> listing = folderFingerprint(mDir->path());
        // Folders are listed beside the files because an empty new folder would leave the prints
        // of the files unchanged.
        QDirIterator it(mDir->path(), QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            listing.insert(it.next().mid(mDir->path().size()), QStringLiteral("folder"));
        // The keys start after the path of the test folder, so a source folder is listed as /Site,
        // and a folder has the word folder where a file has its print.
        return listing;
    }
    static bool writeSourceFile(const QString &path, const QByteArray &content)
    {
        // mkpath also succeeds when the folder is already there, so several files can be written
        // into one folder one after the other.
        return QDir().mkpath(QFileInfo(path).path()) && writeFile(path, content);
    }
    void copyFixture() { QVERIFY(FileUtils::copyDir(QFINDTESTDATA("../data/mosslat/Project"), source())); }
    // Runs the job as the worker dialog does; the map it leaves.
    QVariantMap runJob()
    {
        InfoProcessingMigrationMosslag info{source(), target()};
        QVariantMap map{{QStringLiteral("infos"), QVariant::fromValue(info)}};
        // The job takes its settings from the infos entry and works on the map itself, so the
        // caller can see from the returned map whether the job added a result of its own.
        migrationMosslagWorker(map);
        return map;
    }
    static QByteArray page(const QByteArray &blocs)
    {
        // The blocks land in a single row of a single container, which is why columns() may take
        // the first box and its first row without searching.
        return "<PAGE><layout><containers><OBJECT class=\"DataContainer\"><rows><OBJECT class=\"DataRow\">"
               "<blocs>" +
               blocs + "</blocs></OBJECT></rows></OBJECT></containers></layout></PAGE>";
    }
    // The blocks of the rows, depth first: a container block, then its own blocks.
    static void collectBlocks(const SmartList<BaseDataRow> &rows, QList<BaseDataBlock *> &blocks)
    {
        for (BaseDataRow *row : rows) {
            auto *dataRow = dynamic_cast<DataRow *>(row);
            // Rows of another class, such as vertical spacers, hold no blocks to collect and are
            // passed over.
            if (!dataRow)
                continue;
            for (BaseDataBlock *block : dataRow->blocks()) {
                // The container is added before the recursion into its rows, so the expected list
                // has it just ahead of its inner blocks: 8/4 for the container, then 0/4 and 4/4
                // for what it holds.
                blocks << block;
                if (auto *container = dynamic_cast<DataBlockSubBox *>(block))
                    collectBlocks(container->box().rows(), blocks);
            }
        }
    }
    // "first/width" per class, lg md sm xs, "h" after a hidden one.
    static QString placement(BaseDataBlock *block)
    {
        QStringList parts;
        for (const char *key : {"lg", "md", "sm", "xs"}) {
            const DataBlockGridGeometry *geometry =
                block->geometry(ScreenKey(ScreenResponsive(QString::fromLatin1(key)), false));
            // The key above has the false flag, so a class that the reader left out is reported by
            // name instead of being filled in with a default geometry of 0/1.
            if (!geometry)
                return QStringLiteral("no geometry on ") + key;
            parts << QStringLiteral("%1/%2%3")
                         .arg(geometry->indexStart())
                         .arg(geometry->weight())
                         .arg(geometry->isVisible() ? "" : "h");
        }
        return parts.join(' ');
    }
    // "sm", or "sm -xs" when the xs entry is inactive.
    static QString jumpText(DataJump &jump)
    {
        QString text = jump.screenStart().key();
        for (const char *key : {"lg", "md", "sm", "xs"}) {
            const DataResponsiveJump *entry =
                jump.resp().get(ScreenKey(ScreenResponsive(QString::fromLatin1(key)), false));
            // An entry that is missing or active adds nothing, so the text differs from the start
            // class only where the jump was switched off.
            if (entry && !entry->isActive())
                text += QStringLiteral(" -") + key;
        }
        return text;
    }

private slots:
    void init() { mDir = std::make_unique<QTemporaryDir>(); }
    void columns_data();
    void columns();
    void workScreens_data();
    void workScreens();
    void readsEveryPageAndWritesNothing();
    void notAMosslatProject_data();
    void notAMosslatProject();
    void untrustedPages_data();
    void untrustedPages();
    void deeplyNestedContainers();
    void pipesAreNamed_data();
    void pipesAreNamed();
};

void TestMosslatReading::columns_data()
{
    // Three columns of data: the old blocks as XML, then one placement text per block in
    // depth-first order, then one text per jump of the outer row.
    QTest::addColumn<QByteArray>("blocs");
    QTest::addColumn<QStringList>("placements");
    QTest::addColumn<QStringList>("jumps");

    // init_screen 1 comes out as sm, as the rows that expect a jump from sm show.
    const QByteArray jumpSm = "<OBJECT class=\"DataRowJump\"><init_screen val=\"1\"/></OBJECT>";
    const QByteArray four = "<OBJECT class=\"DataBlocText\"><weight val=\"4 4 4 4\"/></OBJECT>";
    // The double space in the second block must not count as an empty width. Columns are not
    // wrapped at 12: on sm the third block starts at 12 + 12 = 24.
    QTest::newRow("widths add up along the row")
        << QByteArray("<OBJECT class=\"A\"><weight val=\"6 6 12 12\"/></OBJECT>"
                      "<OBJECT class=\"B\"><weight val=\"6  6 12 12\"/></OBJECT>"
                      "<OBJECT class=\"C\"><weight val=\"12 12 12 12\"/></OBJECT>")
        << QStringList{"0/6 0/6 0/12 0/12", "6/6 6/6 12/12 12/12", "12/12 12/12 24/12 24/12"}
        << QStringList();
    QTest::newRow("no weight: width 1 everywhere")
        << QByteArray("<OBJECT class=\"A\"/><OBJECT class=\"B\"/>")
        << QStringList{"0/1 0/1 0/1 0/1", "1/1 1/1 1/1 1/1"} << QStringList();
    // The widths are given in the order lg, md, sm, xs, and a width missing at the end of the list
    // reads 1, the same as with no list at all.
    QTest::newRow("two widths: lg and md, 1 on sm and xs")
        << QByteArray("<OBJECT class=\"A\"><weight val=\"6 6\"/></OBJECT>") << QStringList{"0/6 0/6 0/1 0/1"}
        << QStringList();
    // Hiding takes the exact value true: h_lg is true and gives 0/3h, while yes on h_xs leaves the
    // block visible.
    QTest::newRow("hidden on a class: placed all the same, not shown")
        << QByteArray("<OBJECT class=\"A\"><weight val=\"3 3 3 3\"/><h_lg val=\"true\"/>"
                      "<h_xs val=\"yes\"/></OBJECT>")
        << QStringList{"0/3h 0/3 0/3 0/3"} << QStringList();
    // The spacer of width 3 moves the next block to column 3 on the four classes, yet only one
    // placement is expected.
    QTest::newRow("spacer takes its columns and adds no block")
        << QByteArray("<OBJECT class=\"DataCompSpacer\"><weight val=\"3 3 3 3\"/></OBJECT>"
                      "<OBJECT class=\"A\"><weight val=\"2 2 2 2\"/></OBJECT>")
        << QStringList{"3/2 3/2 3/2 3/2"} << QStringList();
    // The second block goes on at column 4 on lg and md but starts again at 0 on sm and xs. The
    // restart on two classes is still one recorded jump.
    QTest::newRow("jump from sm restarts sm and xs, recorded once")
        << four + jumpSm + four << QStringList{"0/4 0/4 0/4 0/4", "4/4 4/4 0/4 0/4"} << QStringList{"sm"};
    // On xs the column count runs on to 4 because the jump is hidden there, and the recorded jump
    // needs the inactive xs entry or it would also apply to xs.
    QTest::newRow("jump hidden on xs: xs counts on, inactive xs entry")
        << four + "<OBJECT class=\"DataRowJump\"><init_screen val=\"1\"/><hidden_xs val=\"true\"/></OBJECT>" +
               four
        << QStringList{"0/4 0/4 0/4 0/4", "4/4 4/4 0/4 4/4"} << QStringList{"sm -xs"};
    // Hidden on its own start class, the jump leaves no record in the row, but the count on xs
    // still restarts, so the second block reads 4/4 on sm and 0/4 on xs.
    QTest::newRow("jump hidden on sm: nothing recorded, only xs restarts")
        << four + "<OBJECT class=\"DataRowJump\"><init_screen val=\"1\"/><hidden_sm val=\"true\"/></OBJECT>" +
               four
        << QStringList{"0/4 0/4 0/4 0/4", "4/4 4/4 4/4 0/4"} << QStringList();
    // A value that is not a known class falls back to lg, the largest, so the second block starts
    // at 0 on the four classes.
    QTest::newRow("jump of an unknown class starts on lg")
        << four + "<OBJECT class=\"DataRowJump\"><init_screen val=\"big\"/></OBJECT>" + four
        << QStringList{"0/4 0/4 0/4 0/4", "0/4 0/4 0/4 0/4"} << QStringList{"lg"};
    // The inner row counts its columns on its own: the container sits at column 8, but its first
    // block is at 0 and its second at 4.
    QTest::newRow("blocks inside a container block start at column 0")
        << four + four +
               "<OBJECT class=\"DataBlocContainer\"><weight val=\"4 4 4 4\"/><cont><rows>"
               "<OBJECT class=\"DataRow\"><blocs>" +
               four + four + "</blocs></OBJECT></rows></cont></OBJECT>"
        << QStringList{"0/4 0/4 0/4 0/4", "4/4 4/4 4/4 4/4", "8/4 8/4 8/4 8/4", "0/4 0/4 0/4 0/4",
                       "4/4 4/4 4/4 4/4"}
        << QStringList();
    // A negative width and a text that is no number read 0, and 123456 is cut to 10000. The second
    // block, of width 1, then starts at 0, 10000, 0 and 7, so the sums follow the bounded widths.
    QTest::newRow("hostile widths stay bounded")
        << QByteArray("<OBJECT class=\"A\"><weight val=\"-5 123456 x 7\"/></OBJECT>"
                      "<OBJECT class=\"B\"/>")
        << QStringList{"0/0 0/10000 0/0 0/7", "0/1 10000/1 0/1 7/1"} << QStringList();
}

void TestMosslatReading::columns()
{
    QFETCH(QByteArray, blocs);
    QFETCH(QStringList, placements);
    QFETCH(QStringList, jumps);
    // The page lies outside any project folder, since the reader is given the path directly and
    // the job plays no part here.
    const QString path = mDir->path() + "/page.xml";
    QVERIFY(writeFile(path, page(blocs)));
    MapPageMosslat reader;
    QString error;
    // The page has to be open before readLayout, which takes its input from this reader.
    QVERIFY2(reader.xml().open(path, &error), qPrintable(error));
    std::unique_ptr<DataGridLayout> layout = reader.readLayout();
    QCOMPARE(layout->boxes().size(), 1);
    QList<BaseDataBlock *> blocks;
    collectBlocks(layout->boxes().first().rows(), blocks);
    QStringList found;
    for (BaseDataBlock *block : blocks)
        found << placement(block);
    QCOMPARE(found, placements);
    // Jumps are read from the outer row only; those of rows inside a container would not show
    // here.
    auto *row = dynamic_cast<DataRow *>(layout->boxes().first().rows().first());
    QVERIFY(row);
    QStringList foundJumps;
    for (DataJump &jump : row->jumps())
        foundJumps << jumpText(jump);
    QCOMPARE(foundJumps, jumps);
}

void TestMosslatReading::workScreens_data()
{
    // Three words for link_1, link_2 and link_3 in that order; empty bytes select the project file
    // that cannot be read.
    QTest::addColumn<QByteArray>("links");
    QTest::addColumn<QStringList>("formats");
    QTest::newRow("link_1 off: none") << QByteArray("false true true") << QStringList();
    QTest::newRow("link_1 only: lg and xs") << QByteArray("true false false") << QStringList{"lg", "xs"};
    // link_3 without link_2 gives no screens at all, although link_1 alone gives two. With link_2
    // on, link_3 makes no difference, as the last two of the rows with flags show.
    QTest::newRow("link_1 and link_3: none") << QByteArray("true false true") << QStringList();
    QTest::newRow("link_1 and link_2: lg, sm and xs")
        << QByteArray("true true false") << QStringList{"lg", "sm", "xs"};
    QTest::newRow("all three: lg, sm and xs")
        << QByteArray("true true true") << QStringList{"lg", "sm", "xs"};
    QTest::newRow("unreadable project file: none") << QByteArray() << QStringList();
}

void TestMosslatReading::workScreens()
{
    QFETCH(QByteArray, links);
    QFETCH(QStringList, formats);
    // The document type declaration makes this file unreadable for the reader; it is kept when the
    // row gives no flags.
    QByteArray content = "<!DOCTYPE PROJECT><PROJECT/>";
    if (!links.isEmpty()) {
        // For the flags true false true, the loop below writes link_1 with true, link_2 with false
        // and link_3 with true.
        const QList<QByteArray> flags = links.split(' ');
        content = "<PROJECT><screen_props>";
        for (int i = 0; i < 3; ++i)
            content += "<link_" + QByteArray::number(i + 1) + " val=\"" + flags.at(i) + "\"/>";
        content += "</screen_props></PROJECT>";
    }
    QVERIFY(writeSourceFile(source() + "project.xml", content));
    MigrationMosslatMainProcess process;
    process.setInfo({source(), target()});
    // Succeeds for the unreadable project file as well: a project.xml that is there but not
    // understood costs the work screens, not the reading. No page folder is needed either.
    QVERIFY(process.processFolder());
    QVERIFY(process.project());
    QCOMPARE(process.project()->projectData().respScreenSettings().mix().formats(), formats);
}

void TestMosslatReading::readsEveryPageAndWritesNothing()
{
    copyFixture();
    const QMap<QString, QString> before = treeListing();
    LogCapture log;
    const QVariantMap map = runJob();
    // The job leaves the map as it got it, with infos as its only key.
    QCOMPARE(map.keys(), QStringList{"infos"});
    QCOMPARE(log.count(LogRecord::Trace, "processFolder " + source() + "  " + target()), 1);
    QCOMPARE(log.count(LogRecord::Trace, "read page home.xml"), 1);
    QCOMPARE(log.count(LogRecord::Trace, "read page part.xml"), 1);
    // These counts belong to the two pages of the fixture together, so a change to home.xml or
    // part.xml may have to be followed here.
    QCOMPARE(log.count(LogRecord::Trace, "scan container"), 4);
    QCOMPARE(log.count(LogRecord::Trace, "VSpacer"), 1);
    QCOMPARE(log.count(LogRecord::Trace, "    #subbloc DataBlocContainer"), 1);
    QCOMPARE(log.count(LogRecord::Failure), 0);
    // The listing below would show a new folder too; this check names the case directly when it
    // fails.
    QVERIFY(!QFileInfo::exists(target()));
    QCOMPARE(treeListing(), before);
}

void TestMosslatReading::notAMosslatProject_data()
{
    QTest::addColumn<bool>("folderExists");
    QTest::addColumn<QString>("error");
    QTest::newRow("folder without project.xml") << true << "Can't found project.xml !";
    // The missing folder has no error text to show, but it still leaves one failure in the log.
    QTest::newRow("missing folder: empty error") << false << "";
}

void TestMosslatReading::notAMosslatProject()
{
    QFETCH(bool, folderExists);
    QFETCH(QString, error);
    // A good page is there, so the lack of project.xml is the only reason for the refusal.
    if (folderExists)
        QVERIFY(writeSourceFile(source() + "elements/pages/home.xml", page("<OBJECT class=\"A\"/>")));
    const QMap<QString, QString> before = treeListing();
    LogCapture log;
    MigrationMosslatMainProcess process;
    process.setInfo({source(), target()});
    QVERIFY(!process.processFolder());
    QCOMPARE(process.errorMessage(), error);
    QVERIFY(!process.project());
    QCOMPARE(log.count(LogRecord::Failure), 1);
    // An empty text would tell nothing about the record, so the missing folder is covered by the
    // total above alone.
    if (!error.isEmpty())
        QCOMPARE(log.count(LogRecord::Failure, error), 1);
    // Both traces have to be absent: the check of the folder comes before the job announces it and
    // before any page is opened.
    QCOMPARE(log.count(LogRecord::Trace, "read page"), 0);
    QCOMPARE(log.count(LogRecord::Trace, "processFolder"), 0);
    QCOMPARE(treeListing(), before);
}

void TestMosslatReading::untrustedPages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    // A part of the failure record, enough to tie it to its cause rather than to the file alone.
    QTest::addColumn<QString>("record");

    QTest::newRow("not well formed") << "broken.xml" << QByteArray("<PAGE><layout>") << "broken.xml line";
    QTest::newRow("document type declaration")
        << "doctype.xml" << QByteArray("<!DOCTYPE PAGE [<!ENTITY a \"aaaa\">]><PAGE>&a;</PAGE>")
        << "document type declarations are not read";
    // The limit is passed by the tags alone: 32 MiB of spaces plus 6 bytes for the opening tag and
    // 7 for the closing one. The content is otherwise well formed, so size is the only ground for
    // refusal.
    QByteArray large = "<PAGE>" + QByteArray(32 * 1024 * 1024, ' ') + "</PAGE>";
    QTest::newRow("larger than 32 MiB") << "large.xml" << large << "large.xml is larger than 32 MiB";
    // The opening and closing tags match, so this page too is well formed and can only fail on its
    // depth of 10000 against the limit of 256.
    QTest::newRow("10000 levels") << "deep.xml"
                                  << QByteArray("<a>").repeated(10000) + QByteArray("</a>").repeated(10000)
                                  << "nested deeper than 256 levels";
}

void TestMosslatReading::untrustedPages()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, record);
    copyFixture();
    QVERIFY(writeSourceFile(source() + "elements/pages/" + name, content));
    // A page that leads out of the project folder is refused too.
    QVERIFY(writeFile(mDir->path() + "/outside.xml", page("<OBJECT class=\"A\"/>")));
    // The link points to a page that would read well, so it can only be refused for where it
    // leads. It is present in each data row beside the bad page.
    QVERIFY(QFile::link(mDir->path() + "/outside.xml", source() + "elements/sub_pages/link.xml"));
    const QMap<QString, QString> before = treeListing();
    LogCapture log;
    runJob();
    QCOMPARE(log.count(LogRecord::Failure, record), 1);
    QCOMPARE(log.count(LogRecord::Failure, "link.xml"), 1);
    // One failure for the bad page and one for the link: neither may be reported twice, and no
    // good page may fail.
    QCOMPARE(log.count(LogRecord::Failure), 2);
    QCOMPARE(log.count(LogRecord::Trace, "read page " + name), 0);
    QCOMPARE(log.count(LogRecord::Trace, "read page link.xml"), 0);
    // A refused page does not stop the job; the two pages of the fixture are still read.
    QCOMPARE(log.count(LogRecord::Trace, "read page home.xml"), 1);
    QCOMPARE(log.count(LogRecord::Trace, "read page part.xml"), 1);
    QVERIFY(!QFileInfo::exists(target()));
    QCOMPARE(treeListing(), before);
}

void TestMosslatReading::deeplyNestedContainers()
{
    QByteArray blocs = "<OBJECT class=\"Leaf\"/>";
    // Wraps the leaf from the inside out, which puts it below 40 containers.
    for (int i = 0; i < 40; ++i)
        blocs = "<OBJECT class=\"DataBlocContainer\"><cont><rows><OBJECT class=\"DataRow\"><blocs>" + blocs +
                "</blocs></OBJECT></rows></cont></OBJECT>";
    QVERIFY(writeSourceFile(source() + "project.xml", "<PROJECT/>"));
    QVERIFY(writeSourceFile(source() + "elements/pages/nested.xml", page(blocs)));
    LogCapture log;
    runJob();
    QCOMPARE(log.count(LogRecord::Trace, "read page nested.xml"), 1);
    // Containers 1 to 32 are traced. The 33rd goes past the limit and is reported once, so the 8
    // levels that are left out do not add a failure each.
    QCOMPARE(log.count(LogRecord::Trace, "    #subbloc "), 32);
    QCOMPARE(log.count(LogRecord::Failure, "nested.xml: container blocks nested deeper than 32 levels"), 1);
    QCOMPARE(log.count(LogRecord::Failure), 1);
}

void TestMosslatReading::pipesAreNamed_data()
{
    QTest::addColumn<QString>("pipe");
    QTest::addColumn<QString>("record");
    // The pages still read despite the pipe; the list is empty where the project itself is
    // refused.
    QTest::addColumn<QStringList>("pagesRead");
    QTest::newRow("pipe named like a page")
        << "elements/pages/pipe.xml"
        << "pipe.xml is not a regular file." << QStringList{"home.xml", "part.xml"};
    QTest::newRow("pipe named like a sub-page")
        << "elements/sub_pages/pipe.xml"
        << "pipe.xml is not a regular file." << QStringList{"home.xml", "part.xml"};
    QTest::newRow("pipe named like the project file: not a Mosslat project")
        << "project.xml"
        << "Can't found project.xml !" << QStringList();
}

void TestMosslatReading::pipesAreNamed()
{
    QFETCH(QString, pipe);
    QFETCH(QString, record);
    QFETCH(QStringList, pagesRead);
    copyFixture();
    // The pipe is made before the listing, so that it belongs to the state that must stay the
    // same.
    QVERIFY(makeNamedPipe(source() + pipe));
    const QMap<QString, QString> before = treeListing();
    LogCapture log;
    InfoProcessingMigrationMosslag info{source(), target()};
    QVariantMap map{{QStringLiteral("infos"), QVariant::fromValue(info)}};
    // Opening a pipe for reading waits until somebody opens it for writing. A job that tried it
    // would hang, so it runs against a deadline here instead of through runJob.
    QVERIFY2(runJobBeforeDeadline(map, &migrationMosslagWorker, {source() + pipe}),
             "the reading waited on a pipe");
    QCOMPARE(log.count(LogRecord::Failure, record), 1);
    QCOMPARE(log.count(LogRecord::Failure), 1);
    // The total is compared before the names, so a pipe reported as a page that was read would
    // show even though its name is in no list.
    QCOMPARE(log.count(LogRecord::Trace, "read page "), pagesRead.size());
    for (const QString &page : pagesRead)
        QCOMPARE(log.count(LogRecord::Trace, "read page " + page), 1);
    QVERIFY(!QFileInfo::exists(target()));
    QCOMPARE(treeListing(), before);
}

APP_TEST_MAIN(TestMosslatReading)
#include "tst_mosslatreading.moc"
