/*
 * Writes small XML files into a temporary directory, opens them with the migration's document
 * class and checks what it reads or turns down. For typed values, one file holds an element for
 * each case, and a row names the reader and the path to use. Lists are walked by moving the focus
 * to each item and reading relative to it. For refused files, opening must fail with a message
 * that gives the file's name and the reason.
 */
#include "AppTestMain.h"
#include "MIGRATION_PROJETCS/ZQ4/MigrationXmlDocument.h"
#include "ProjectTestHelpers.h"

#include <QTemporaryDir>

// Typed values of the old sites' XML files, and the refusal of files that
// are not safe to read.
class TestMigrationXml : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

    // The files last as long as the test object, whose temporary directory is removed with it.
    QString write(const QString &name, const QByteArray &content)
    {
        const QString path = mDir.path() + "/" + name;
        writeFile(path, content);
        return path;
    }

private slots:
    void values_data();
    void values();
    void walksListsWithRelativePaths();
    void refusedFiles_data();
    void refusedFiles();
};

void TestMigrationXml::values_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("no match gives a null string") << "string"
                                                  << "root/none" << QVariant(QString());
    // The file holds a&amp;#10;b. The parser resolves &amp; alone, so what remains is the five
    // characters &#10; as text and not a line break.
    QTest::newRow("a value of val") << "string"
                                    << "root/text" << QVariant(QString("a&#10;b"));
    QTest::newRow("true is true") << "bool"
                                  << "root/yes" << QVariant(true);
    QTest::newRow("True is false") << "bool"
                                   << "root/capital" << QVariant(false);
    QTest::newRow("1 is false") << "bool"
                                << "root/one" << QVariant(false);
    // Alpha comes last: FF 00 00 80 is red 255 with alpha 128. Qt's own eight-digit notation puts
    // alpha first, so handing the text to QColor as it is would give another colour.
    QTest::newRow("eight digits: hexadecimal alpha") << "color"
                                                     << "root/half" << QVariant(QColor(255, 0, 0, 128));
    // The same digits as in the row above, but the separate attribute, read as decimal 255,
    // replaces the 80 at the end.
    QTest::newRow("alpha attribute wins") << "color"
                                          << "root/alpha" << QVariant(QColor(255, 0, 0, 255));
    QTest::newRow("six digits: opaque") << "color"
                                        << "root/opaque" << QVariant(QColor(255, 0, 0, 255));
    QTest::newRow("empty colour: the default") << "color"
                                               << "root/empty" << QVariant(QColor(Qt::cyan));
    // Numbers keep their positions: 1;;3 gives three values with 0 in the middle. The string list
    // below drops the gap, so its 3 moves from index 2 to index 1.
    QTest::newRow("int list keeps empty parts as 0")
        << "ints"
        << "root/list" << QVariant::fromValue(QList<int>{1, 0, 3});
    QTest::newRow("string list drops empty parts") << "strings"
                                                   << "root/list" << QVariant(QStringList{"1", "3"});
    QTest::newRow("non-numeric int reads 0") << "int"
                                             << "root/word" << QVariant(0);
    // Qt converts "inf" to a number without an error, so a successful conversion is not enough;
    // the value must also be finite. The valid x is kept.
    QTest::newRow("point: non-finite coordinate reads 0") << "point"
                                                          << "root/point" << QVariant(QPointF(1.5, 0));
    QTest::newRow("size") << "size"
                          << "root/size" << QVariant(QSizeF(20, 10.5));
}

void TestMigrationXml::values()
{
    QFETCH(QString, kind);
    QFETCH(QString, path);
    QFETCH(QVariant, expected);
    MigrationXmlDocument document;
    QVERIFY(document.open(write("values.xml", R"(<?xml version="1.0"?>
<root>
  <text val="a&amp;#10;b"/>
  <yes val="true"/><capital val="True"/><one val="1"/>
  <half val="FF000080"/><alpha val="FF000080" alpha="255"/><opaque val="FF0000"/><empty val=""/>
  <list val="1;;3"/><word val="abc"/>
  <point x="1.5" y="inf"/><size width="20" height="10.5"/>
</root>)")));
    if (kind == "string") {
        // QString compares null and empty as equal, so nullness is checked separately; it tells a
        // path without a match from an attribute that is present but empty.
        const QString value = document.stringValue(path);
        QCOMPARE(value.isNull(), expected.toString().isNull());
        QCOMPARE(value, expected.toString());
    } else if (kind == "bool") {
        QCOMPARE(document.boolValue(path), expected.toBool());
    } else if (kind == "color") {
        // Compares the packed 8-bit channels, alpha included, so how each colour was built plays
        // no part.
        QCOMPARE(document.colorValue(path, Qt::cyan).rgba(), expected.value<QColor>().rgba());
    } else if (kind == "ints") {
        QCOMPARE(document.intListValue(path), expected.value<QList<int>>());
    } else if (kind == "strings") {
        QCOMPARE(document.stringListValue(path), expected.toStringList());
    } else if (kind == "int") {
        QCOMPARE(document.intValue(path), expected.toInt());
    } else if (kind == "point") {
        QCOMPARE(document.pointValue(path), expected.toPointF());
    } else {
        QCOMPARE(document.sizeValue(path), expected.toSizeF());
    }
    // A missing element or a value that falls back to a default must not count as a query error.
    QVERIFY2(document.queryError().isEmpty(), qPrintable(document.queryError()));
}

void TestMigrationXml::walksListsWithRelativePaths()
{
    MigrationXmlDocument document;
    QVERIFY(document.open(write("list.xml", R"(<a><items>
<OBJECT type="first"><name val="one"/></OBJECT>
<OBJECT type="second"><name val="two"/></OBJECT>
</items></a>)")));
    QStringList read;
    for (const QXmlItem &item : document.items("a/items/OBJECT")) {
        // Must come before the reads, because paths starting with "./" are resolved from the
        // focused item. The path "./" with "type" reads an attribute of OBJECT itself, while
        // "./name" reads val of its child.
        document.setFocus(item);
        read << document.stringValue("./", "type") + ":" + document.stringValue("./name");
    }
    QCOMPARE(read, QStringList({"first:one", "second:two"}));
}

void TestMigrationXml::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    // Each opened element is closed again, so the depth of 300 is the sole reason to refuse this
    // file.
    QByteArray nested;
    for (int i = 0; i < 300; ++i)
        nested += "<a>";
    for (int i = 0; i < 300; ++i)
        nested += "</a>";
    QTest::newRow("truncated") << QByteArray("<web_page>\n<components>\n<OBJECT") << "line 3";
    // The length is given because the data ends in zero bytes, where a plain C string would stop:
    // eight bytes and three zeros make 11.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11) << "line 1";
    // The reason is the document type itself, not the size of the result: lol2 would expand to
    // just 12 characters.
    QTest::newRow("entity expansion") << QByteArray(R"(<?xml version="1.0"?>
<!DOCTYPE lol [<!ENTITY lol "lol"><!ENTITY lol2 "&lol;&lol;&lol;&lol;">]>
<web_page><t val="&lol2;"/></web_page>)")
                                      << "document type";
    QTest::newRow("300 nested levels") << nested << "nested deeper than 256";
    QTest::newRow("oversized") << QByteArray() << "larger than 32 MiB";
}

void TestMigrationXml::refusedFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QString path = write("page.wpml", content);
    // An empty content cell marks the oversized case. The file is stretched to one byte past the
    // limit on disk, so the table needs no buffer of 32 MiB.
    if (content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(MigrationXmlDocument::MAX_FILE_SIZE + 1));
    }
    MigrationXmlDocument document;
    QString error;
    QVERIFY(!document.open(path, &error));
    // The message begins with the bare file name, not with the path of the temporary directory.
    QVERIFY2(error.startsWith("page.wpml"), qPrintable(error));
    QVERIFY2(error.contains(reason), qPrintable(error));
}

APP_TEST_MAIN(TestMigrationXml)
#include "tst_migrationxml.moc"
