/*
 * Builds small trees of rows, blocks and jumps in memory and checks three things about them: the
 * defaults they give for screens that were not set, the XML they write and read, and whether
 * copies share any node with their source. The static helper makeRow builds the sample tree for
 * the copy test, which appends it twice, deletes part of one copy and looks at what is left.
 * Refused duplicates and unknown classes show as log records, so those tests hold a LogCapture and
 * count its records beside the list sizes.
 */
#include "AppTestMain.h"
#include "LogCapture.h"
#include "MIGRATION_PROJETCS/Mosslat/DataBlock.h"
#include "MIGRATION_PROJETCS/Mosslat/DataBlockSubBox.h"
#include "MIGRATION_PROJETCS/Mosslat/DataGridLayout.h"
#include "MIGRATION_PROJETCS/Mosslat/DataRow.h"
#include "MIGRATION_PROJETCS/Mosslat/DataRowVerticalSpacer.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

// The grid model into which Mosslat pages are read: its defaults, its XML
// form and its deep copies.
class TestMosslatGridModel : public QObject
{
    Q_OBJECT

    static ScreenResponsive screen(const char *key) { return ScreenResponsive(QString::fromLatin1(key)); }

    // A row of a plain block and a container block holding one row of one block.
    static DataRow *makeRow()
    {
        // The row comes back as a bare pointer that nothing here frees, so the caller has to hand
        // it to a list, as the copy test does with its source root.
        auto *row = new DataRow();
        auto *block = new DataBlock();
        // A key without the false flag adds the missing lg geometry, so the 3 is stored in the
        // block and can be looked for in a copy.
        block->geometry(ScreenKey(screen("lg")))->setIndexStart(3);
        row->blocks().append(block);
        auto *container = new DataBlockSubBox();
        auto *nested = new DataRow();
        nested->blocks().append(new DataBlock());
        container->box().rows().append(nested);
        row->blocks().append(container);
        DataJump jump;
        jump.setScreenStart(screen("sm"));
        row->jumps().append(jump);
        return row;
    }

private slots:
    void spacerWritesOnlyItsClassId();
    void unsetGeometryReadsItsDefaults();
    void jumpWithoutEntriesAppliesFromItsStartDown_data();
    void jumpWithoutEntriesAppliesFromItsStartDown();
    void rowCopiedTwiceGivesIndependentBlocks();
    void sameBlockTwiceIsRefused();
    void blockOfUnknownClass();
};

void TestMosslatGridModel::spacerWritesOnlyItsClassId()
{
    DataRowVerticalSpacer spacer;
    QXmlStreamReader reader(spacer.toString());
    QVERIFY(reader.readNextStartElement());
    QCOMPARE(reader.name().toString(), QStringLiteral("DataRowVerticalSpacer"));
    // The first call stopped on the root element, so a second start element could only be a child
    // of it.
    QVERIFY(!reader.readNextStartElement());
    // readNextStartElement also returns false on malformed XML, so this check is what proves that
    // the false above meant the end of the root.
    QVERIFY(!reader.hasError());
}

void TestMosslatGridModel::unsetGeometryReadsItsDefaults()
{
    DataBlock block;
    // This has to come first: with false the lookup adds nothing and gives null, while the next
    // one creates the md geometry and would make this check fail.
    QVERIFY(!block.geometry(ScreenKey(screen("md"), false)));
    const DataBlockGridGeometry *geometry = block.geometry(ScreenKey(screen("md")));
    QVERIFY(geometry);
    QCOMPARE(geometry->screen(), screen("md"));
    QCOMPARE(geometry->indexStart(), 0);
    QCOMPARE(geometry->weight(), 1);
    QVERIFY(geometry->isVisible());
}

void TestMosslatGridModel::jumpWithoutEntriesAppliesFromItsStartDown_data()
{
    // One smaller class to switch off, or an empty text to leave the jump without any entry. The
    // jump starts on md in both rows, so lg is not expected in either.
    QTest::addColumn<QString>("inactive");
    QTest::addColumn<QStringList>("applies");
    QTest::newRow("no entry: md and every smaller class") << "" << QStringList{"md", "sm", "xs"};
    QTest::newRow("an inactive xs entry leaves xs out") << "xs" << QStringList{"md", "sm"};
}

void TestMosslatGridModel::jumpWithoutEntriesAppliesFromItsStartDown()
{
    QFETCH(QString, inactive);
    QFETCH(QStringList, applies);
    DataJump jump;
    jump.setScreenStart(screen("md"));
    if (!inactive.isEmpty())
        jump.resp().get(ScreenKey(ScreenResponsive(inactive)))->setActive(false);
    QStringList found;
    // Goes from the largest class to the smallest, the order of the expected lists, since the
    // comparison of string lists depends on order.
    for (const char *key : {"lg", "md", "sm", "xs"})
        if (jump.appliesOn(screen(key)))
            found << key;
    QCOMPARE(found, applies);
}

void TestMosslatGridModel::rowCopiedTwiceGivesIndependentBlocks()
{
    DataBoxRoot source;
    source.rows().append(makeRow());
    DataGridLayout layout;
    DataBoxRoot root;
    root.rows().appendNewList(source.rows());
    // The same source list goes in a second time. If the rows were shared, they would be refused
    // as duplicates or give equal pointers, and the checks on size and pointers below would fail.
    root.rows().appendNewList(source.rows());
    layout.boxes().append(root);

    const SmartList<BaseDataRow> &rows = layout.boxes().first().rows();
    QCOMPARE(rows.size(), 2);
    auto *first = dynamic_cast<DataRow *>(rows.at(0));
    auto *second = dynamic_cast<DataRow *>(rows.at(1));
    QVERIFY(first && second && first != second);
    QCOMPARE(second->blocks().size(), 2);
    QVERIFY(first->blocks().at(0) != second->blocks().at(0));
    QCOMPARE(second->jumps().size(), 1);
    QCOMPARE(second->jumps().first().screenStart(), screen("sm"));

    // Deleting the first copy's blocks leaves the second copy and the source whole.
    delete first->blocks().at(1);
    // Index 1 was deleted before index 0 because deleting a block also takes it out of its list:
    // the other way round, the container would have moved to index 0 and at(1) would be past the
    // end.
    delete first->blocks().at(0);
    QVERIFY(first->blocks().isEmpty());
    QCOMPARE(second->blocks().size(), 2);
    // The false flag creates nothing, so the 3 set in makeRow can only have arrived here through
    // the copies; a default geometry would read 0.
    QCOMPARE(second->blocks().at(0)->geometry(ScreenKey(screen("lg"), false))->indexStart(), 3);
    auto *container = dynamic_cast<DataBlockSubBox *>(second->blocks().at(1));
    QVERIFY(container);
    QCOMPARE(container->box().rows().size(), 1);
    QCOMPARE(dynamic_cast<DataRow *>(container->box().rows().first())->blocks().size(), 1);
    QCOMPARE(dynamic_cast<DataRow *>(source.rows().first())->blocks().size(), 2);
}

void TestMosslatGridModel::sameBlockTwiceIsRefused()
{
    // Stands before the appends so that the record of the refused second one falls into it.
    LogCapture log;
    DataRow row;
    auto *block = new DataBlock();
    row.blocks().append(block);
    row.blocks().append(block);
    QCOMPARE(row.blocks().size(), 1);
    QCOMPARE(log.count(LogRecord::Invariant, "Tentative d ajout d un doublon dans une smartlist"), 1);
}

void TestMosslatGridModel::blockOfUnknownClass()
{
    // Read from a file, an element of an unknown class is logged and kept as it was.
    LogCapture log;
    // The unknown item comes before the known one, so the size of 1 below also shows that reading
    // goes on after it.
    const QString text = QStringLiteral("<DataRow><block type=\"SmartList[BaseDataBlock*]\">"
                                        "<ITEM class=\"DataBlocFuture\"><odd>1</odd></ITEM>"
                                        "<ITEM class=\"DataBlock\"/></block></DataRow>");
    DataRow row;
    QVERIFY(row.fromString(text));
    QCOMPARE(row.blocks().size(), 1);
    QCOMPARE(log.count(LogRecord::Invariant, " DataBlocFuture is not POLY_USE"), 1);
    // The unknown element is missing from blocks() but still comes out of toString; the pattern
    // allows for white space written between its tags.
    QVERIFY2(row.toString().contains(QRegularExpression("<ITEM class=\"DataBlocFuture\">\\s*<odd>1</odd>")),
             qPrintable(row.toString()));

    // A block of a class that cannot be created is not copied.
    DataRow source;
    // The same capture serves both halves of the test, and the class name in the text keeps their
    // two records apart: DataBlocFuture above, BaseDataBlock here.
    source.blocks().append(new BaseDataBlock());
    source.blocks().append(new DataBlock());
    DataRow copy;
    copy.copy(source);
    QCOMPARE(copy.blocks().size(), 1);
    QCOMPARE(log.count(LogRecord::Invariant, " BaseDataBlock is not POLY_USE"), 1);
}

APP_TEST_MAIN(TestMosslatGridModel)
#include "tst_mosslatgridmodel.moc"
