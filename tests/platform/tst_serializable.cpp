/*
 * Checks that Serializable objects come back unchanged from XML files, XML text and copies, and
 * that refused input or a failed write leaves the previous values and file alone. The record
 * classes are registered once in initTestCase, since polymorphic lists create their elements from
 * a class name. Several data tables carry functions as columns, which the test applies to a fresh
 * object before comparing. LogCapture and SReadWarnings objects are created ahead of the calls
 * whose messages they count.
 */
#include "ClassCastCache.h"
#include "FileSizeLimit.h"
#include "LogCapture.h"
#include "SReadWarnings.h"
#include "TestMain.h"
#include "TestRecords.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <limits>
#include <memory>

namespace {

// Replaces the file's content and returns true only when the whole array was accepted. An empty
// array succeeds too, as 0 bytes written equals its size. The file is closed when the QFile goes
// out of scope, so the caller can read it at once.
bool writeBytes(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Two points, the context asked for each in turn.
class Segment : public Serializable
{
    S_OBJECT(Segment)
public:
    Point from;
    Point to;
    void sync() override
    {
        Serializable::sync();
        // context() is called again for the second point, so a walk paused inside the first one
        // must still find its own context when it goes on.
        context().sync(QStringLiteral("from"), from);
        context().sync(QStringLiteral("to"), to);
    }
};

// Records the objects met without changing them, and holds its walk at the
// second one until released.
class HeldExplorer : public RecordingExplorer
{
public:
    // Declared as reading only, because two threads walk the same object at the same time.
    HeldExplorer() : RecordingExplorer(Visit::ReadsOnly) {}
    // Released by the walk when it reaches its second object; the test waits on it to know that
    // the walk is paused.
    QSemaphore held;
    // Released by the test to let the paused walk go on.
    QSemaphore release;
    void handle(Serializable *object) override
    {
        RecordingExplorer::handle(object);
        // The base class has already recorded the object, so for a Segment size 2 means the walk
        // is at its from point, with to still ahead. The third object does not pause.
        if (met.size() == 2) {
            held.release();
            // The wait has a time limit, so a test that stops early cannot leave the thread
            // blocked for good.
            release.tryAcquire(1, TEST_WAIT_MS);
        }
    }
};

} // namespace

using RecordSetter = std::function<void(ScalarRecord &)>;
// QTest passes column values through QVariant, so a function type used as a column has to be
// declared as a metatype. The two aliases below need the same.
Q_DECLARE_METATYPE(RecordSetter)
using ListEdit = std::function<void(SmartList<Shape> &)>;
Q_DECLARE_METATYPE(ListEdit)
using HolderWalk = std::function<void(Holder &)>;
Q_DECLARE_METATYPE(HolderWalk)

class TestSerializable : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this once before the other slots, so the classes are known by name when the first
    // document is read.
    void initTestCase() { registerTestRecords(); }

    void scalarRoundTrip_data();
    void scalarRoundTrip();
    void exactContainerXml();
    void smartListOwnership();
    void smartListWriteLeavesOutNonPolyUse();
    void smartListReadSkipsUnknownClasses();
    void unknownElementsAreKeptInPlace_data();
    void unknownElementsAreKeptInPlace();
    void keptXmlIsVisited();
    void nestingBeyondTheLimitIsRefused_data();
    void nestingBeyondTheLimitIsRefused();
    void textFormsNestedBeyondTheLimitStopThere();
    void aliasIdCreatesAliasedClass();
    void appendNewListCopiesDeeply();
    void mapWithEqualKeysKeepsTheSecond();
    void typeAttributeIsIgnored();
    void readForcingCreation();
    void renewRecursiveUid();
    void visitorMeetsNestedObjects();
    void walksOnTwoThreadsKeepTheirOwnContexts();
    void walksLeaveSharedContainersShared_data();
    void walksLeaveSharedContainersShared();
    void cachedCastAnswersAsTheCast();
    void numbersAreFittedToTheirType_data();
    void numbersAreFittedToTheirType();
    void malformedInputFailsCleanly_data();
    void malformedInputFailsCleanly();
    void aDocumentOfAnotherKindIsNotReadAsOwn_data();
    void aDocumentOfAnotherKindIsNotReadAsOwn();
    void failedWriteKeepsPreviousFile();
    void textFormsAndClones();
};

void TestSerializable::scalarRoundTrip_data()
{
    QTest::addColumn<RecordSetter>("setter");
    // The parameter turns each lambda into a RecordSetter; streaming the lambda itself would not
    // match the type of the column.
    auto row = [](const char *name, RecordSetter s) {
        QTest::newRow(name) << s;
    };
    row("defaults", [](ScalarRecord &) {});
    row("int extremes", [](ScalarRecord &r) { r.i = std::numeric_limits<int>::min(); });
    row("int max", [](ScalarRecord &r) { r.i = std::numeric_limits<int>::max(); });
    // This is one beyond 2 to the power 53 in size, the first whole number a double cannot hold. A
    // path through double would give back -9007199254740992.
    row("qint64 beyond int", [](ScalarRecord &r) { r.big = Q_INT64_C(-9007199254740993); });
    row("bool true", [](ScalarRecord &r) { r.flag = true; });
    // 0.1 has no exact binary form, so enough digits must be written for the same double to come
    // back.
    row("double one tenth", [](ScalarRecord &r) { r.d = 0.1; });
    row("double tiny and huge", [](ScalarRecord &r) { r.d = 1e-300; });
    row("double third", [](ScalarRecord &r) { r.d = 1.0 / 3.0; });
    // The member starts as a non-empty default and an absent element keeps it, so an empty string
    // has to be written explicitly to survive.
    row("empty string over a default", [](ScalarRecord &r) { r.s.clear(); });
    row("xml specials", [](ScalarRecord &r) { r.s = QStringLiteral("<a href=\"x\">&amp; 'q'</a>]]>"); });
    row("surrounding spaces and lines", [](ScalarRecord &r) { r.s = QStringLiteral("  two\n lines\t "); });
    // An XML parser turns a carriage return, alone or before a line feed, into a line feed, so
    // such text cannot be stored as plain characters.
    row("carriage return", [](ScalarRecord &r) { r.s = QStringLiteral("a\r\nb\rc"); });
    // XML 1.0 allows neither of these two characters, not even as character references, so the
    // text needs an encoded form.
    row("control character", [](ScalarRecord &r) { r.s = QStringLiteral("bell") + QChar(7) + QChar(0); });
    row("unicode", [](ScalarRecord &r) { r.s = QStringLiteral("é漢字 \U0001F600"); });
    // The length is given because the data begins with a zero byte, where a conversion from a C
    // string would stop.
    row("bytes with zeros", [](ScalarRecord &r) { r.bytes = QByteArray("\0\1\2xyz", 6); });
    row("colour with alpha", [](ScalarRecord &r) { r.color = QColor(10, 20, 30, 40); });
    row("opaque colour", [](ScalarRecord &r) { r.color = QColor(Qt::red); });
    row("utc date with ms",
        [](ScalarRecord &r) { r.when = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 89), Qt::UTC); });
    row("offset date", [](ScalarRecord &r) {
        r.when = QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59), Qt::OffsetFromUTC, 3600);
    });
    // Both coordinates are exact in binary, so rounding plays no part in this row.
    row("fractional negative point", [](ScalarRecord &r) { r.point = QPointF(-156.25, 62.5); });
    row("rect", [](ScalarRecord &r) { r.rect = QRect(-5, 6, 700, 80); });
    row("valid size", [](ScalarRecord &r) { r.size = QSize(300, 100); });
    row("int list", [](ScalarRecord &r) { r.ints = {3, -1, 0, 42}; });
    row("string list with empty and specials", [](ScalarRecord &r) {
        // A semicolon separates the values of number lists, so a;b checks that a string is not cut
        // there. The empty first entry must not vanish either.
        r.strings = {QString(), QStringLiteral("a;b"), QStringLiteral("<x/>"), QStringLiteral("\r")};
    });
}

// Sends the same record through a file, through text and through copy(), with a fresh target for
// each, so that a member skipped on one path shows its default instead of the value set.
void TestSerializable::scalarRoundTrip()
{
    QFETCH(RecordSetter, setter);
    ScalarRecord original;
    setter(original);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("record.xml"));
    QString error;
    QVERIFY2(original.write(path, QString(), &error), qPrintable(error));
    ScalarRecord fromFile;
    QVERIFY2(fromFile.read(path, &error), qPrintable(error));
    QVERIFY(fromFile.sameAs(original));

    ScalarRecord fromText;
    QVERIFY(fromText.fromString(original.toString()));
    QVERIFY(fromText.sameAs(original));

    ScalarRecord copied;
    copied.copy(original);
    QVERIFY(copied.sameAs(original));
}

void TestSerializable::exactContainerXml()
{
    Holder holder;
    // Inserted in reverse order on purpose: QMap sorts by key, so a must come first in the text.
    holder.counts.insert(QStringLiteral("b"), 2);
    holder.counts.insert(QStringLiteral("a"), 1);
    holder.moves.insert(Point(1, 2), Point(3, 4));
    holder.points = {Point(5, 6)};
    auto *circle = new Circle;
    // A fixed uid makes the exact text predictable.
    circle->forceUID(QStringLiteral("c1"));
    circle->label = QStringLiteral("round");
    holder.shapes.append(circle);

    const QString expected = QStringLiteral(R"(<Holder>
 <counts type="Map[QString]=int">
  <ITEM>
   <KEY>a</KEY>
   <VAL>1</VAL>
  </ITEM>
  <ITEM>
   <KEY>b</KEY>
   <VAL>2</VAL>
  </ITEM>
 </counts>
 <moves type="Map[Point]=Point">
  <ITEM>
   <KEY>
    <x>1</x>
    <y>2</y>
   </KEY>
   <VAL>
    <x>3</x>
    <y>4</y>
   </VAL>
  </ITEM>
 </moves>
 <flags type="Map[QString]=bool"/>
 <points type="List[Point]">
  <ITEM>
   <x>5</x>
   <y>6</y>
  </ITEM>
 </points>
 <shapes type="SmartList[Shape*]">
  <ITEM class="Circle" uid="c1">
   <label>round</label>
   <radius>1</radius>
   <centre>
    <x>0</x>
    <y>0</y>
   </centre>
  </ITEM>
 </shapes>
</Holder>)");
    // The expected text also fixes that an empty map is written as an empty element, that points
    // carry no class or uid, and that list elements of a polymorphic list carry both.
    QCOMPARE(holder.toString(), expected);

    Holder back;
    QVERIFY(back.fromString(expected));
    QCOMPARE(back.counts, holder.counts);
    QCOMPARE(back.moves.value(Point(1, 2)), Point(3, 4));
    QCOMPARE(back.points.size(), 1);
    QCOMPARE(back.points.first(), Point(5, 6));
    QCOMPARE(back.shapes.size(), 1);
    QCOMPARE(back.shapes.first()->getUID(), QStringLiteral("c1"));
    QCOMPARE(back.shapes.first()->className(), QStringLiteral("Circle"));
    // Writing the object just read must give the same text, which covers the members not compared
    // one by one above.
    QCOMPARE(back.toString(), expected);
}

void TestSerializable::smartListOwnership()
{
    LogCapture log;
    SmartList<Shape> a;
    auto *shape = new Shape;
    a.append(shape);
    // A list holds an object once: the second append leaves the size at 1 and logs one message.
    a.append(shape);
    QCOMPARE(a.size(), 1);
    QCOMPARE(
        log.count(LogRecord::Invariant, QStringLiteral("Tentative d ajout d un doublon dans une smartlist")),
        1);

    SmartList<Shape> b;
    // Appending to another list moves the object. Both lists owning it would mean two deletions.
    b.append(shape);
    QCOMPARE(a.size(), 0);
    QCOMPARE(b.size(), 1);
    QVERIFY(shape->hasValidSmartListParent());

    // A second element shows that deleting the first removes just that one from the list.
    auto *second = new Shape;
    b.append(second);
    delete shape; // leaves its list
    QCOMPARE(b.size(), 1);
    QCOMPARE(b.first(), second);

    // takeAt hands the object over to the caller, which is why it is deleted by hand below.
    Shape *taken = b.takeAt(0);
    QVERIFY(!taken->hasValidSmartListParent());
    QVERIFY(b.isEmpty());
    delete taken;
}

void TestSerializable::smartListWriteLeavesOutNonPolyUse()
{
    LogCapture log;
    Holder holder;
    // The list accepts an object of this class in memory; it is the write that leaves it out and
    // logs it.
    holder.shapes.append(new Unregistered);
    holder.shapes.append(new Circle);
    const QString text = holder.toString();
    QVERIFY(!text.contains(QStringLiteral("Unregistered")));
    QCOMPARE(text.count(QStringLiteral("<ITEM class=")), 1);
    QCOMPARE(log.count(LogRecord::Invariant, QStringLiteral(" Unregistered is not POLY_USE")), 1);
}

void TestSerializable::smartListReadSkipsUnknownClasses()
{
    LogCapture log;
    // Of the four elements just the circle can be used. Nowhere is unknown, the second has no
    // class, and Point is a known class that cannot stand in a list of shapes. That gives the
    // three messages counted below.
    const QString text = QStringLiteral(
        "<Holder><shapes><ITEM class=\"Nowhere\"><label>x</label></ITEM><ITEM><label>no class</label></ITEM>"
        "<ITEM class=\"Circle\"><radius>4</radius></ITEM><ITEM class=\"Point\"/></shapes></Holder>");
    Holder holder;
    holder.shapes.append(new Shape); // replaced by what is read
    QVERIFY(holder.fromString(text));
    QCOMPARE(holder.shapes.size(), 1);
    auto *circle = dynamic_cast<Circle *>(holder.shapes.first());
    QVERIFY(circle);
    // A new circle has radius 1, so 4 shows that the members were read and not just the object
    // created.
    QCOMPARE(circle->radius, 4);
    QCOMPARE(log.count(LogRecord::Invariant, QStringLiteral(" Nowhere is not POLY_USE")), 1);
    QCOMPARE(log.count(LogRecord::Invariant, QStringLiteral(" Point is not POLY_USE")), 1);
    QCOMPARE(log.count(LogRecord::Invariant, QStringLiteral("is not POLY_USE")), 3);
}

namespace {

// A list as a newer program writes it: the circles c1 and c2 and the group g1
// around elements this program cannot hold: a class it does not know (t1),
// an element without class, and a registered class that is not a shape (h1).
// The group holds an unknown element in turn.
const QString keptHolderText = QStringLiteral(R"(<Holder>
 <counts type="Map[QString]=int"/>
 <moves type="Map[Point]=Point"/>
 <flags type="Map[QString]=bool"/>
 <points type="List[Point]"/>
 <shapes type="SmartList[Shape*]">
  <ITEM class="Circle" uid="c1">
   <label>first</label>
   <radius>1</radius>
   <centre>
    <x>0</x>
    <y>0</y>
   </centre>
  </ITEM>
  <ITEM class="Triangle" uid="t1" note="a &amp; b">
   <corners type="List[Point]">
    <ITEM>
     <x>1</x>
    </ITEM>
   </corners>
   <caption enc="base64">aGVsbG8Nd29ybGQ=</caption>
   <empty/>
  </ITEM>
  <ITEM>
   <label>no class</label>
  </ITEM>
  <ITEM class="Holder" uid="h1"/>
  <ITEM class="Group" uid="g1">
   <label>group</label>
   <children type="SmartList[Shape*]">
    <ITEM class="Hexagon" uid="x1">
     <side>3</side>
    </ITEM>
   </children>
  </ITEM>
  <ITEM class="Circle" uid="c2">
   <label>last</label>
   <radius>2</radius>
   <centre>
    <x>0</x>
    <y>0</y>
   </centre>
  </ITEM>
 </shapes>
</Holder>)");

// The uid (or the class, or "-") of each element of the written list, in order.
QStringList writtenOrder(const QString &text)
{
    // The pattern accepts exactly two spaces before ITEM, the depth of the elements of shapes, so
    // deeper ones such as Hexagon are passed over. Map and point elements stand at the same depth,
    // but those containers are empty in the text used here.
    static const QRegularExpression item(
        QStringLiteral(R"re(^  <ITEM(?: class="([^"]*)")?(?: uid="([^"]*)")?)re"),
        QRegularExpression::MultilineOption);
    QStringList order;
    for (auto it = item.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Triangle has both attributes and gives t1; the element with neither gives a dash.
        order << (!m.captured(2).isEmpty() ? m.captured(2) : !m.captured(1).isEmpty() ? m.captured(1) : "-");
    }
    return order;
}

// Gives the new circle a uid that writtenOrder can show. The list it is inserted into takes
// ownership.
Circle *circleWithUid(const QString &uid)
{
    auto *circle = new Circle;
    circle->forceUID(uid);
    return circle;
}

} // namespace

void TestSerializable::unknownElementsAreKeptInPlace_data()
{
    QTest::addColumn<ListEdit>("edit");
    QTest::addColumn<QStringList>("order");
    // The edits see just c1, g1 and c2, at indexes 0, 1 and 2; the elements t1, the dash and h1
    // lie between c1 and g1 without an index of their own.
    const QStringList read{"c1", "t1", "-", "h1", "g1", "c2"};
    QTest::newRow("written back as they were read") << ListEdit([](SmartList<Shape> &) {}) << read;
    QTest::newRow("an element taken before them")
        << ListEdit([](SmartList<Shape> &list) { list.removeAt(0); })
        << QStringList{"t1", "-", "h1", "g1", "c2"};
    QTest::newRow("an element deleted before them")
        << ListEdit([](SmartList<Shape> &list) { delete list.first(); })
        << QStringList{"t1", "-", "h1", "g1", "c2"};
    QTest::newRow("an element inserted before them")
        << ListEdit([](SmartList<Shape> &list) { list.insert(0, circleWithUid("n")); })
        << QStringList{"n", "c1", "t1", "-", "h1", "g1", "c2"};
    // Index 1 is the place of g1, so n goes right before it and after the kept elements, which
    // stay next to c1.
    QTest::newRow("an element inserted after them")
        << ListEdit([](SmartList<Shape> &list) { list.insert(1, circleWithUid("n")); })
        << QStringList{"c1", "t1", "-", "h1", "n", "g1", "c2"};
    // Kept elements do not travel with the element before them: c1 goes to the end and they become
    // the first ones written.
    QTest::newRow("the element before them moved to the end")
        << ListEdit([](SmartList<Shape> &list) { list.move(0, 2); })
        << QStringList{"t1", "-", "h1", "g1", "c2", "c1"};
    // The kept elements must pass through both copies, since the original list is emptied in
    // between.
    QTest::newRow("copied with the list") << ListEdit([](SmartList<Shape> &list) {
        SmartList<Shape> copy;
        copy.appendNewList(list);
        list.clear();
        list.appendNewList(copy);
    }) << read;
    QTest::newRow("emptying the list drops them")
        << ListEdit([](SmartList<Shape> &list) { list.clear(); }) << QStringList();
}

void TestSerializable::unknownElementsAreKeptInPlace()
{
    QFETCH(ListEdit, edit);
    QFETCH(QStringList, order);
    LogCapture log;
    Holder holder;
    QVERIFY(holder.fromString(keptHolderText));
    // The size counts usable elements only, though six are written back.
    QCOMPARE(holder.shapes.size(), 3);
    edit(holder.shapes);
    const QString written = holder.toString();
    QCOMPARE(writtenOrder(written), order);
    if (order.contains("t1")) {
        // What the program cannot read comes back as it was, nested lists too.
        const int start = keptHolderText.indexOf(QStringLiteral("  <ITEM class=\"Triangle\""));
        // From Triangle up to Group the text covers all three kept elements. They stay together in
        // each edit that keeps them, so they can be compared as one piece, spaces included.
        const int end = keptHolderText.indexOf(QStringLiteral("  <ITEM class=\"Group\""));
        QVERIFY(written.contains(keptHolderText.mid(start, end - start)));
        QVERIFY(written.contains(
            QStringLiteral("    <ITEM class=\"Hexagon\" uid=\"x1\">\n     <side>3</side>\n")));
    }
    // Once the list is emptied, kept elements must not reappear either.
    if (order.isEmpty())
        QVERIFY(!written.contains(QStringLiteral("<ITEM")));
}

void TestSerializable::keptXmlIsVisited()
{
    // Ignores ordinary objects and gathers the texts of the subtrees kept as XML.
    struct KeptTexts : SExplorer
    {
        void handle(Serializable *) override {}
        void handleKept(const SXmlSubtree &kept) override { texts += kept.texts(); }
        QStringList texts;
    };
    Holder holder;
    QVERIFY(holder.fromString(keptHolderText));
    KeptTexts explorer;
    holder.explore(&explorer);
    // Attribute values and texts of every kept element, nested ones and
    // encoded texts included.
    const QStringList expected{"Triangle", "t1",     "a & b", "List[Point]", "1",  "base64", "hello\rworld",
                               "no class", "Holder", "h1",    "Hexagon",     "x1", "3"};
    // Compared as sets, so order and repetition do not matter. The escaped a &amp; b must arrive
    // decoded as a & b, and nothing from the circles may appear, as those were read into objects.
    QCOMPARE(QSet<QString>(explorer.texts.cbegin(), explorer.texts.cend()),
             QSet<QString>(expected.cbegin(), expected.cend()));
}

// The levels include the root: 256 means ScalarRecord with 255 nested elements, the deepest
// document accepted.
void TestSerializable::nestingBeyondTheLimitIsRefused_data()
{
    QTest::addColumn<int>("levels");
    QTest::addColumn<bool>("readable");
    QTest::newRow("nested as deep as allowed") << 256 << true;
    QTest::newRow("one level deeper") << 257 << false;
    QTest::newRow("twenty thousand levels") << 20000 << false;
}

void TestSerializable::nestingBeyondTheLimitIsRefused()
{
    QFETCH(int, levels);
    QFETCH(bool, readable);
    QString text = QStringLiteral("<ScalarRecord><i>5</i>");
    // Starts at 1 because the root is already the first level.
    for (int i = 1; i < levels; ++i)
        text += QStringLiteral("<deeper>");
    for (int i = 1; i < levels; ++i)
        text += QStringLiteral("</deeper>");
    text += QStringLiteral("</ScalarRecord>");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("deep.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    file.close();

    LogCapture log;
    ScalarRecord record;
    QString error;
    QCOMPARE(record.read(path, &error), readable);
    // A refused document must not set i, although its 5 comes before the deep part; 7 is the value
    // a new record has.
    QCOMPARE(record.i, readable ? 5 : 7);
    if (!readable)
        QVERIFY2(error.contains(path) && error.contains(QStringLiteral("nested deeper than 256 levels")),
                 qPrintable(error));
    // Text given directly is held to the same limit as a file.
    QCOMPARE(ScalarRecord().fromString(text), readable);
}

void TestSerializable::textFormsNestedBeyondTheLimitStopThere()
{
    // Each folder holds the next one as the text form of a list element.
    QString text = QStringLiteral("<Folder/>");
    // Each round escapes the previous text and puts it in an attribute, so the XML of one parse
    // stays shallow and the limit on nested elements does not apply. After 40 rounds there are 40
    // folders below the root.
    for (int i = 0; i < 40; ++i)
        text = QStringLiteral("<Folder><folders><ITEM val=\"%1\"/></folders></Folder>")
                   .arg(text.toHtmlEscaped());
    LogCapture log;
    Folder root;
    QVERIFY(root.fromString(text));
    int depth = 0;
    // Follows the first child down until a folder has none. The count is 33: the last folder is
    // created but stays empty, because its text form is no longer read.
    for (const Folder *folder = &root; !folder->folders.isEmpty(); folder = &folder->folders.first())
        ++depth;
    QCOMPARE(depth, 33);
    // The limit is met once and logged once, while fromString as a whole still succeeds.
    QCOMPARE(log.count(LogRecord::Failure, QStringLiteral("text forms nested deeper than 32 levels")), 1);
}

void TestSerializable::aliasIdCreatesAliasedClass()
{
    Holder holder;
    holder.shapes.append(new SwitchLang);
    // The name used for creation differs from the C++ class name, and it is the one written to the
    // text.
    QCOMPARE(holder.shapes.first()->classNameForInstMap(), QStringLiteral("SwitchLng"));
    const QString text = holder.toString();
    QVERIFY(text.contains(QStringLiteral("class=\"SwitchLng\"")));
    Holder back;
    QVERIFY(back.fromString(text));
    QCOMPARE(back.shapes.size(), 1);
    // Reading the alias must give the real class, not a plain Shape.
    QVERIFY(dynamic_cast<SwitchLang *>(back.shapes.first()));
}

void TestSerializable::appendNewListCopiesDeeply()
{
    SmartList<Shape> source;
    auto *group = new Group;
    auto *inner = new Circle;
    inner->radius = 9;
    group->children.append(inner);
    source.append(group);

    SmartList<Shape> target;
    target.appendNewList(source);
    QCOMPARE(target.size(), 1);
    auto *copy = dynamic_cast<Group *>(target.first());
    QVERIFY(copy && copy != group);
    // The copy keeps the uid of its source; new ones are a separate step, done by
    // renewRecursiveUID.
    QCOMPARE(copy->getUID(), group->getUID());
    QCOMPARE(copy->children.size(), 1);
    // The nested circle must be a new object as well, since two groups cannot own the same one.
    QVERIFY(copy->children.first() != inner);
    QCOMPARE(static_cast<Circle *>(copy->children.first())->radius, 9);
    // Unlike append, which moves an object out of its former list, this leaves the source
    // complete.
    QCOMPARE(source.size(), 1);
}

void TestSerializable::mapWithEqualKeysKeepsTheSecond()
{
    Holder holder;
    QVERIFY(holder.fromString(QStringLiteral(
        "<Holder><counts type=\"Map[QString]=int\"><ITEM><KEY>k</KEY><VAL>1</VAL></ITEM>"
        "<ITEM><KEY>k</KEY><VAL>2</VAL></ITEM><other><KEY>z</KEY><VAL>3</VAL></other></counts></Holder>")));
    // Four values would be wrong and so would three: the repeated key k keeps its second value, 2,
    // and the pair under other counts although its element is not named ITEM.
    QCOMPARE(holder.counts.size(), 2);
    QCOMPARE(holder.counts.value(QStringLiteral("k")), 2);
    QCOMPARE(holder.counts.value(QStringLiteral("z")), 3);
}

void TestSerializable::typeAttributeIsIgnored()
{
    Holder holder;
    holder.counts.insert(QStringLiteral("a"), 1);
    holder.points = {Point(1, 1), Point(2, 2)};
    holder.shapes.append(new Circle);
    QString text = holder.toString();
    const QString expected = text;
    text.replace(QRegularExpression(QStringLiteral("type=\"[^\"]*\"")),
                 QStringLiteral("type=\"anything at all\""));
    // Makes sure that the replacement changed something, or the rest would prove nothing.
    QVERIFY(text != expected);
    Holder back;
    QVERIFY(back.fromString(text));
    QCOMPARE(back.toString(), expected);
}

void TestSerializable::readForcingCreation()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("partial.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<ScalarRecord><flag>1</flag><d>2.5</d></ScalarRecord>");
    file.close();

    ScalarRecord record;
    QVERIFY(record.readForcingCreation(path));
    QCOMPARE(record.flag, true);
    QCOMPARE(record.d, 2.5);
    // Members absent from the file keep the values of a new record.
    QCOMPARE(record.i, 7);
    QCOMPARE(record.s, QStringLiteral("default"));
    QCOMPARE(record.size, QSize(-1, -1));

    const QString missing = dir.filePath(QStringLiteral("missing.xml"));
    ScalarRecord created;
    created.i = 11;
    // With no file at the path, the call creates one from the object's current values and still
    // succeeds. The value 11 differs from the default 7, so the second read shows what was
    // written.
    QVERIFY(created.readForcingCreation(missing));
    QVERIFY(QFile::exists(missing));
    ScalarRecord reread;
    QVERIFY(reread.read(missing));
    QCOMPARE(reread.i, 11);
}

void TestSerializable::renewRecursiveUid()
{
    Group group;
    auto *a = new Circle;
    auto *nested = new Group;
    auto *b = new Circle;
    nested->children.append(b);
    group.children.append(a);
    group.children.append(nested);
    // Holds the outer group, its circle, the nested group and the circle inside that, so each
    // level is compared before and after.
    const QStringList before = {group.getUID(), a->getUID(), nested->getUID(), b->getUID()};

    group.renewRecursiveUID();
    const QStringList after = {group.getUID(), a->getUID(), nested->getUID(), b->getUID()};
    for (int i = 0; i < before.size(); ++i) {
        QVERIFY(before.at(i) != after.at(i));
        QVERIFY(Serializable::isValidUid(after.at(i)));
    }
    // Four different uids, so the renewal does not give one value to the whole tree.
    QCOMPARE(QSet<QString>(after.begin(), after.end()).size(), 4);
    Point noUid;
    QVERIFY(!noUid.hasUID());
}

void TestSerializable::visitorMeetsNestedObjects()
{
    Holder holder;
    holder.moves.insert(Point(1, 1), Point(2, 2));
    holder.points = {Point(3, 3)};
    auto *group = new Group;
    group->children.append(new Circle);
    holder.shapes.append(group);

    RecordingExplorer explorer;
    holder.explore(&explorer);
    // In order: the holder, the key and the value of moves, the point of points, the group, its
    // circle, and the centre of that circle. Maps of plain values add nothing.
    const QStringList expected = {QStringLiteral("Holder"), QStringLiteral("Point"), QStringLiteral("Point"),
                                  QStringLiteral("Point"),  QStringLiteral("Group"), QStringLiteral("Circle"),
                                  QStringLiteral("Point")};
    QCOMPARE(explorer.met, expected);
}

void TestSerializable::walksOnTwoThreadsKeepTheirOwnContexts()
{
    Segment segment;
    // A walk with no other running gives the list that both threads must match.
    RecordingExplorer alone;
    segment.explore(&alone);

    // The first walk ends while the second is still within the segment.
    HeldExplorer first;
    HeldExplorer second;
    std::unique_ptr<QThread> firstWalk(QThread::create([&] { segment.explore(&first); }));
    std::unique_ptr<QThread> secondWalk(QThread::create([&] { segment.explore(&second); }));
    // A failed check returns early, and destroying a running QThread is fatal. Declared after the
    // threads, this guard runs before they are destroyed, frees both walks and waits for them. An
    // extra release does no harm after a normal end.
    const auto finish = qScopeGuard([&] {
        first.release.release();
        second.release.release();
        firstWalk->wait();
        secondWalk->wait();
    });
    firstWalk->start();
    // The first walk must be paused inside the segment before the second starts, so that the two
    // surely overlap.
    QVERIFY(first.held.tryAcquire(1, TEST_WAIT_MS));
    secondWalk->start();
    QVERIFY(second.held.tryAcquire(1, TEST_WAIT_MS));
    // The first walk finishes here while the second is paused. If they shared a context, the
    // second would no longer find its own when it goes on to its next point.
    first.release.release();
    QVERIFY(firstWalk->wait(TEST_WAIT_MS));
    second.release.release();
    QVERIFY(secondWalk->wait(TEST_WAIT_MS));
    QCOMPARE(first.met, alone.met);
    QCOMPARE(second.met, alone.met);
}

void TestSerializable::walksLeaveSharedContainersShared_data()
{
    QTest::addColumn<HolderWalk>("walk");
    QTest::addColumn<bool>("shared");
    QTest::newRow("a write leaves them shared")
        << HolderWalk([](Holder &holder) { holder.toString(); }) << true;
    QTest::newRow("a visit that only reads leaves them shared") << HolderWalk([](Holder &holder) {
        RecordingExplorer explorer(SExplorer::Visit::ReadsOnly);
        holder.explore(&explorer);
    }) << true;
    // The default explorer may change what it meets, so the containers must be detached before
    // their elements are handed out.
    QTest::newRow("a visit that changes objects takes them to itself") << HolderWalk([](Holder &holder) {
        RecordingExplorer explorer;
        holder.explore(&explorer);
    }) << false;
}

void TestSerializable::walksLeaveSharedContainersShared()
{
    QFETCH(HolderWalk, walk);
    QFETCH(bool, shared);
    Holder holder;
    holder.points = {Point(1, 1), Point(2, 2)};
    holder.moves.insert(Point(3, 3), Point(4, 4));
    // Qt containers are implicitly shared: these copies use the same data as the holder until one
    // side asks for write access. The copies must therefore exist before the walk.
    const QList<Point> points = holder.points;
    const QMap<Point, Point> moves = holder.moves;
    const QString before = holder.toString();
    walk(holder);
    // isSharedWith shows whether the walk detached the list, which comparing the contents could
    // not tell.
    QCOMPARE(holder.points.isSharedWith(points), shared);
    QCOMPARE(holder.moves.isSharedWith(moves), shared);
    // Detached or not, the content must be the same.
    QCOMPARE(holder.toString(), before);
}

void TestSerializable::cachedCastAnswersAsTheCast()
{
    Point point;
    Shape shape;
    Circle circle;
    // A second object of the same class shows that the cached answer is applied to the object
    // given, not to the circle met first.
    Circle otherCircle;
    Group group;
    const QList<Serializable *> objects = {&point, &circle, &shape, &group, &otherCircle, &point, &circle};
    ClassCastCache<Shape> shapes;
    ClassCastCache<Circle> circles;
    // Each class is met twice: the second answer comes from the cache.
    for (int pass = 0; pass < 2; ++pass) {
        for (Serializable *object : objects) {
            // For the point both casts give null, so negative answers have to be remembered
            // correctly too.
            QCOMPARE(shapes.cast(object), dynamic_cast<Shape *>(object));
            QCOMPARE(circles.cast(object), dynamic_cast<Circle *>(object));
        }
    }
    QCOMPARE(circles.cast(static_cast<Serializable *>(nullptr)), static_cast<Circle *>(nullptr));
}

// A number read beyond what its member holds becomes the nearest it holds;
// a member holding a number that is none or infinite keeps its value. The
// read file then warns once, naming itself.
void TestSerializable::numbersAreFittedToTheirType_data()
{
    QTest::addColumn<QByteArray>("members");
    QTest::addColumn<RecordSetter>("expected");
    QTest::addColumn<bool>("warned");
    const int top = std::numeric_limits<int>::max();
    const int bottom = std::numeric_limits<int>::min();
    QTest::newRow("numbers within their types are read as written")
        << QByteArray("<i>-5</i><d>2.5</d><size>3;4</size><ints>1;2</ints>")
        << RecordSetter([](ScalarRecord &r) {
               r.i = -5;
               r.d = 2.5;
               r.size = QSize(3, 4);
               r.ints = {1, 2};
           })
        << false;
    // One more than the largest int, so the nearest value it can hold is 2147483647.
    QTest::newRow("an int of 2147483648 is the largest int")
        << QByteArray("<i>2147483648</i>") << RecordSetter([top](ScalarRecord &r) { r.i = top; }) << true;
    QTest::newRow("an int of -1e12 is the smallest int")
        << QByteArray("<i>-1e12</i>") << RecordSetter([bottom](ScalarRecord &r) { r.i = bottom; }) << true;
    // An empty setter means that the record must equal a new one.
    QTest::newRow("an int that is nan keeps its value") << QByteArray("<i>nan</i>") << RecordSetter() << true;
    QTest::newRow("a double that is nan keeps its value")
        << QByteArray("<d>nan</d>") << RecordSetter() << true;
    QTest::newRow("a double that is -inf keeps its value")
        << QByteArray("<d>-inf</d>") << RecordSetter() << true;
    QTest::newRow("a point with an infinite coordinate keeps its value")
        << QByteArray("<point>inf;3</point>") << RecordSetter() << true;
    // Both numbers are out of range, yet the file must give a single warning.
    QTest::newRow("a size of 1e12 by -1e12 is the largest by the smallest int")
        << QByteArray("<size>1e12;-1e12</size>")
        << RecordSetter([top, bottom](ScalarRecord &r) { r.size = QSize(top, bottom); }) << true;
    QTest::newRow("a size with a nan keeps its value")
        << QByteArray("<size>nan;5</size>") << RecordSetter() << true;
    QTest::newRow("a rect beyond int is bounded")
        << QByteArray("<rect>-1e300;0;1e300;1</rect>")
        << RecordSetter([top, bottom](ScalarRecord &r) { r.rect = QRect(bottom, 0, top, 1); }) << true;
    // One unusable number rejects the whole list; keeping just 1 and 3 would shift the positions.
    QTest::newRow("an int list holding inf keeps its value")
        << QByteArray("<ints>1;inf;3</ints>") << RecordSetter() << true;
}

void TestSerializable::numbersAreFittedToTheirType()
{
    QFETCH(QByteArray, members);
    QFETCH(RecordSetter, expected);
    QFETCH(bool, warned);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("record.xml"));
    QVERIFY(writeBytes(path, "<ScalarRecord>" + members + "</ScalarRecord>"));

    SReadWarnings warnings;
    ScalarRecord read;
    QString error;
    QVERIFY2(read.read(path, &error), qPrintable(error));
    ScalarRecord wanted;
    // Calling an empty std::function throws, so the rows without a setter skip the call.
    if (expected)
        expected(wanted);
    QVERIFY(read.sameAs(wanted));
    const QStringList fitted{
        path + QStringLiteral(": Numbers beyond what this program can use were brought within range.")};
    QCOMPARE(warnings.warnings(), warned ? fitted : QStringList());
}

void TestSerializable::malformedInputFailsCleanly_data()
{
    QTest::addColumn<QByteArray>("content");
    // The line that the error message must name, counted from 1.
    QTest::addColumn<int>("line");
    QTest::newRow("empty file") << QByteArray() << 1;
    QTest::newRow("truncated") << QByteArray("<ScalarRecord>\n<i>5</i>\n<s>ab") << 3;
    QTest::newRow("not xml") << QByteArray("i = 5\n") << 1;
    QTest::newRow("mismatched tags") << QByteArray("<ScalarRecord>\n<i>5</s>\n</ScalarRecord>") << 2;
    QTest::newRow("two roots") << QByteArray("<ScalarRecord/>\n<ScalarRecord/>") << 2;
}

void TestSerializable::malformedInputFailsCleanly()
{
    QFETCH(QByteArray, content);
    QFETCH(int, line);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.xml"));
    QVERIFY(writeBytes(path, content));

    LogCapture log;
    ScalarRecord record;
    // Neither the default 7 nor the 5 found in some rows, so both a reset and a partial read would
    // be noticed.
    record.i = 99;
    QString error;
    QVERIFY(!record.read(path, &error));
    QVERIFY2(error.contains(path), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("line %1").arg(line)), qPrintable(error));
    QCOMPARE(record.i, 99);
    // Counted before the two text reads below, which may log failures of their own.
    QCOMPARE(log.count(LogRecord::Failure), 1);

    QVERIFY(!record.fromString(QString::fromUtf8(content)));
    QVERIFY(!Serializable::newInstanceFromString(QString::fromUtf8(content)));
}

void TestSerializable::aDocumentOfAnotherKindIsNotReadAsOwn_data()
{
    QTest::addColumn<QByteArray>("content");
    // An empty name stands for the class's own name, which is the root that a write without a name
    // gives.
    QTest::addColumn<QString>("rootName");
    QTest::addColumn<bool>("read");
    QTest::newRow("the root the class writes is read")
        << QByteArray("<ScalarRecord><i>5</i></ScalarRecord>") << QString() << true;
    QTest::newRow("the root given to the write is read")
        << QByteArray("<Settings><i>5</i></Settings>") << "Settings" << true;
    QTest::newRow("the root of another class is refused")
        << QByteArray("<Shape><i>5</i></Shape>") << QString() << false;
    QTest::newRow("the root in another letter case is refused")
        << QByteArray("<scalarrecord><i>5</i></scalarrecord>") << QString() << false;
    // A given name replaces the class name and is not accepted beside it.
    QTest::newRow("the class's root where another root was given is refused")
        << QByteArray("<ScalarRecord><i>5</i></ScalarRecord>") << "Settings" << false;
}

// The same document read with read() gives the object its members: only the
// reading of its own kind of document refuses it.
void TestSerializable::aDocumentOfAnotherKindIsNotReadAsOwn()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, rootName);
    QFETCH(bool, read);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("record.xml"));
    QVERIFY(writeBytes(path, content));

    LogCapture log;
    ScalarRecord record;
    record.i = 99;
    QString error;
    QCOMPARE(record.readOwnDocument(path, rootName, &error), read);
    // A refusal must come before a member is set, so 99 remains.
    QCOMPARE(record.i, read ? 5 : 99);
    if (!read) {
        QVERIFY2(error.contains(path) && error.contains(QStringLiteral("another kind")), qPrintable(error));
        QCOMPARE(log.count(LogRecord::Failure), 1);
    }

    ScalarRecord lenient;
    QVERIFY(lenient.read(path));
    QCOMPARE(lenient.i, 5);
}

void TestSerializable::failedWriteKeepsPreviousFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("good.xml"));
    ScalarRecord good;
    good.i = 1;
    QVERIFY(good.write(path));
    // Reads the bytes through a local QFile, which is closed when the lambda returns.
    const QByteArray before = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    // A folder in place of the file cannot be replaced.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.xml")));
    QString error;
    ScalarRecord other;
    QVERIFY(!other.write(dir.filePath(QStringLiteral("taken.xml")), QString(), &error));
    QVERIFY(error.contains(QStringLiteral("taken.xml")));

    // A path below a file cannot be written either; the good file is untouched.
    QVERIFY(!other.write(path + QStringLiteral("/child.xml"), QString(), &error));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    // Closed so that the later open reads the path afresh, after the next attempt to replace the
    // file.
    f.close();

    // A full disk: the document cannot be flushed; nothing of it stays.
    error.clear();
    {
        // The limit of 64 bytes is far below the 10000 characters written. It is confined to this
        // block, so that it no longer applies when the checks below run.
        const FileSizeLimit full(64);
        QVERIFY(full.isActive());
        ScalarRecord large;
        large.s = QString(10000, QLatin1Char('x'));
        QVERIFY(!large.write(path, QString(), &error));
    }
    QVERIFY2(error.contains(path), qPrintable(error));
    // EFBIG is the system's error for a file over the size limit, so the message must give the
    // true cause of the failure.
    QVERIFY2(error.contains(qt_error_string(EFBIG)), qPrintable(error));
    // Hidden files are listed too, so a leftover temporary file would show. The folder taken.xml
    // is not listed, as the filter takes files only.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("good.xml")});
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);

    // This record was neither read from nor written to a path, and save() is given none.
    QVERIFY(!ScalarRecord().save());
}

void TestSerializable::textFormsAndClones()
{
    Circle circle;
    circle.label = QStringLiteral("c");
    circle.radius = 3;
    // The class comes from the root element, and the caller owns the object returned.
    std::unique_ptr<Serializable> created(Serializable::newInstanceFromString(circle.toString()));
    QVERIFY(dynamic_cast<Circle *>(created.get()));
    QCOMPARE(created->getUID(), circle.getUID());
    QVERIFY(created->equals(circle));

    std::unique_ptr<Serializable> clone(circle.slowClone());
    QVERIFY(clone->equals(circle));
    // Changing the clone must leave the original alone, which the next check shows by the two no
    // longer being equal.
    static_cast<Circle *>(clone.get())->radius = 4;
    QVERIFY(!clone->equals(circle));

    Circle copy;
    copy.slowCopy(circle);
    QCOMPARE(copy.radius, 3);

    LogCapture log;
    Shape shape;
    // The two objects are of different classes; copy() refuses this with a logged message.
    shape.copy(circle);
    QCOMPARE(log.count(LogRecord::Invariant, QStringLiteral("Cannot copy")), 1);
    // An unknown root name gives a null pointer, not an object of some base class.
    QVERIFY(!Serializable::newInstanceFromString(QStringLiteral("<NoSuchClass/>")));
}

PLATFORM_TEST_MAIN(TestSerializable)
#include "tst_serializable.moc"
