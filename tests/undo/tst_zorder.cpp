/*
 * Checks the order of page components by z value and the range those values span. A row writes a
 * page as "uid=z" pairs; ZOrder puts the parsed entries in a new order, renumber turns that order
 * into records of z changes, and the records are compared as text. The expected texts number the
 * order 0, 5, 10 and so on from back to front, and leave out an entry whose z stays the same.
 */
#include "EditorPixel/ZOrder.h"
#include "EditorTestMain.h"

namespace {

// Entries "uid=z" in page order.
QList<ZOrderEntry> entriesFrom(const QString &description)
{
    QList<ZOrderEntry> entries;
    // Empty parts are skipped, so an empty description gives no entries, which a row uses for an
    // empty selection. A part without "=" would break the pair.at(1) below.
    for (const QString &part : description.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList pair = part.split(QLatin1Char('='));
        entries.append({pair.at(0), pair.at(1).toInt(), 0});
    }
    return entries;
}

// The records as "uid:old>new", in application order.
QString recordsText(const QList<ZIndexState> &records)
{
    QStringList texts;
    for (const ZIndexState &record : records)
        texts << QStringLiteral("%1:%2>%3").arg(record.uid).arg(record.oldZ).arg(record.newZ);
    return texts.join(QLatin1Char(' '));
}

} // namespace

class TestZOrder : public QObject
{
    Q_OBJECT
private slots:
    void frontAndBack_data();
    void frontAndBack();
    void oneStepUpOrDown_data();
    void oneStepUpOrDown();
    void zRange_data();
    void zRange();
};

void TestZOrder::frontAndBack_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("front");
    QTest::addColumn<QString>("records");
    QTest::newRow("z 8 to front among 3, 8, 20") << "a=3 b=8 c=20"
                                                 << "b=8" << true << "a:3>0 c:20>5 b:8>10";
    QTest::newRow("z 20 to front renumbers all three") << "a=3 b=8 c=20"
                                                       << "c=20" << true << "a:3>0 b:8>5 c:20>10";
    QTest::newRow("already 0, 5, 10: no record") << "a=0 b=5 c=10"
                                                 << "c=10" << true << "";
    QTest::newRow("z 20 to back") << "a=3 b=8 c=20"
                                  << "c=20" << false << "c:20>0 a:3>5 b:8>10";
    // The selection names b before a, yet a (z 0) ends at 10 and b (z 5) at 15: the order among
    // the selected follows their z, not the order of the selection.
    QTest::newRow("two selected keep their order at the front")
        << "a=0 b=5 c=10 d=15"
        << "b=5 a=0" << true << "c:10>0 d:15>5 a:0>10 b:5>15";
    QTest::newRow("two selected keep their order at the back")
        << "a=0 b=5 c=10 d=15"
        << "d=15 b=5" << false << "b:5>0 d:15>5 a:0>10 c:10>15";
    QTest::newRow("equal z keep the page order") << "a=7 b=7 c=7"
                                                 << "" << true << "a:7>0 b:7>5 c:7>10";
}

void TestZOrder::frontAndBack()
{
    QFETCH(QString, page);
    QFETCH(QString, selected);
    QFETCH(bool, front);
    QFETCH(QString, records);
    const QList<ZOrderEntry> items = entriesFrom(page);
    // Three items give 30000 or -30000, far more than the z values of the rows, so the sign alone
    // decides the end of the order the selection goes to. The size is widened first to multiply in
    // 64 bits.
    const qint64 shift = qint64(items.size()) * 10000 * (front ? 1 : -1);
    QCOMPARE(recordsText(ZOrder::renumber(ZOrder::shiftedOrder(items, entriesFrom(selected), shift))),
             records);
}

void TestZOrder::oneStepUpOrDown_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("neighbour");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("records");
    // To get above c, a must also pass b, which lies between them. The order becomes b, c, a, d; d
    // keeps 15 and so has no record.
    QTest::newRow("up past the overlapping one only") << "a=0 b=5 c=10 d=15"
                                                      << "a=0"
                                                      << "c" << true << "b:5>0 c:10>5 a:0>10";
    QTest::newRow("down past the overlapping one only") << "a=0 b=5 c=10 d=15"
                                                        << "d=15"
                                                        << "b" << false << "d:15>5 b:5>10 c:10>15";
    QTest::newRow("no overlapping neighbour only renumbers") << "a=2 b=4"
                                                             << "a=2"
                                                             << "" << true << "a:2>0 b:4>5";
}

void TestZOrder::oneStepUpOrDown()
{
    QFETCH(QString, page);
    QFETCH(QString, target);
    QFETCH(QString, neighbour);
    QFETCH(bool, up);
    QFETCH(QString, records);
    const QList<ZOrderEntry> ordered =
        ZOrder::steppedOrder(entriesFrom(page), entriesFrom(target).value(0), neighbour, up);
    QCOMPARE(recordsText(ZOrder::renumber(ordered)), records);
}

void TestZOrder::zRange_data()
{
    QTest::addColumn<QList<int>>("zValues");
    QTest::addColumn<int>("minZ");
    QTest::addColumn<int>("maxZ");
    QTest::newRow("no component") << QList<int>() << 0 << 0;
    // The range takes in 0 even when no value is 0: 5 and 20 give 0 to 20, and -10 and -3 give -10
    // to 0.
    QTest::newRow("positive values keep 0 as minimum") << QList<int>{5, 20} << 0 << 20;
    QTest::newRow("negative values") << QList<int>{-10, -3} << -10 << 0;
}

void TestZOrder::zRange()
{
    QFETCH(QList<int>, zValues);
    QFETCH(int, minZ);
    QFETCH(int, maxZ);
    ZRange range;
    // A new range starts at -1, so the empty row proves that computeFrom writes 0 even without
    // values.
    QCOMPARE(range.minZ, -1);
    range.computeFrom(zValues);
    QCOMPARE(range.minZ, minZ);
    QCOMPARE(range.maxZ, maxZ);
}

EDITOR_TEST_MAIN(TestZOrder)
#include "tst_zorder.moc"
