/*
 * Checks the text helpers of HTMLUtils: names for CSS and folders, colours, JSON and HTML
 * escaping, and the removal of tags. Test functions mostly come in pairs: the one ending in _data
 * fills named rows, and Qt Test runs its partner once per row, where QFETCH reads the columns by
 * name and type. Colours and JSON documents are checked by reading the output back, most other
 * results by comparing with an exact text. The tests share no state, so a case is added as a row
 * without touching the others.
 */
#include "ColorUtils.h"
#include "HTMLUtils.h"
#include "TestMain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

class TestHtmlUtils : public QObject
{
    Q_OBJECT

private slots:
    void compliantNames_data();
    void compliantNames();
    void uuidsAreFreshAndCompliantAfterAPrefix();
    void compliantFolders_data();
    void compliantFolders();
    void coloursKeepTheirAlpha_data();
    void coloursKeepTheirAlpha();
    void jsonTexts_data();
    void jsonTexts();
    void attributeTexts_data();
    void attributeTexts();
    void jsonDocumentsInScripts_data();
    void jsonDocumentsInScripts();
    void textWithoutTags_data();
    void textWithoutTags();
};

void TestHtmlUtils::compliantNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("letters kept") << QStringLiteral("abcDEF") << QStringLiteral("abcDEF");
    QTest::newRow("hex uid starting with a letter") << QStringLiteral("f3a9") << QStringLiteral("f3a9");
    // The underscore is put in front, not in place of the digit: names that differ only in their
    // first digit stay different.
    QTest::newRow("leading digit gets an underscore") << QStringLiteral("3f9a") << QStringLiteral("_3f9a");
    QTest::newRow("leading hyphen gets an underscore") << QStringLiteral("-a") << QStringLiteral("_-a");
    QTest::newRow("hyphens and underscores inside kept")
        << QStringLiteral("a-b_c") << QStringLiteral("a-b_c");
    // Each refused character gives one underscore, so the length stays at 8. The brace at the
    // start has already become a legal first character, and no second underscore is added before
    // it.
    QTest::newRow("braces, dots, blanks and accents replaced")
        << QStringLiteral("{a.b c}é") << QStringLiteral("_a_b_c__");
    // A name cannot be empty in a selector, hence the lone underscore. The folder helper below
    // keeps an empty text empty instead.
    QTest::newRow("empty") << QString() << QStringLiteral("_");
}

// Both helpers must give the same result, so that a class and an id made from one text agree.
void TestHtmlUtils::compliantNames()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(HTMLUtils::formatCompliantcssClassName(text), expected);
    QCOMPARE(HTMLUtils::formatCompliantcssId(text), expected);
}

void TestHtmlUtils::uuidsAreFreshAndCompliantAfterAPrefix()
{
    const QString a = HTMLUtils::generateUUID();
    const QString b = HTMLUtils::generateUUID();
    QVERIFY(a != b);
    // The prefix brings the leading letter, so the UUID itself may start with a digit. Braces
    // around it would fail the match.
    const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_-]*$"));
    QVERIFY2(identifier.match(QStringLiteral("zqis-") + a).hasMatch(), qPrintable(a));
}

void TestHtmlUtils::compliantFolders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // A folder name may start with a digit, so no underscore is added here, unlike in the CSS
    // names.
    QTest::newRow("uid kept as it is") << QStringLiteral("3f9a-b2_c") << QStringLiteral("3f9a-b2_c");
    // Dots are replaced as well as both kinds of slash: "../" becomes three underscores, and the
    // result is a single folder name that cannot climb to a parent.
    QTest::newRow("separators and parent folder replaced")
        << QStringLiteral("../a/b\\c") << QStringLiteral("___a_b_c");
    QTest::newRow("braces, blanks and accents replaced")
        << QStringLiteral("{a b}é") << QStringLiteral("_a_b__");
    QTest::newRow("empty stays empty") << QString() << QString();
}

void TestHtmlUtils::compliantFolders()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(HTMLUtils::formatCompliantFolder(text), expected);
}

void TestHtmlUtils::coloursKeepTheirAlpha_data()
{
    QTest::addColumn<QColor>("color");
    QTest::newRow("opaque") << QColor(0x22, 0x6f, 0xdb);
    QTest::newRow("half transparent") << QColor(1, 2, 3, 128);
    // The red, green and blue values must survive even at alpha 0, where nothing of them is
    // visible.
    QTest::newRow("fully transparent") << QColor(200, 100, 50, 0);
}

// Read back as CSS, the text gives the same colour, alpha included.
void TestHtmlUtils::coloursKeepTheirAlpha()
{
    QFETCH(QColor, color);
    // QColor compares every channel exactly, so an alpha of 128 that came back as 127 through
    // rounding would fail.
    QCOMPARE(ColorUtils::colorFromCss(HTMLUtils::colorToCss(color)), color);
}

void TestHtmlUtils::jsonTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain text unchanged")
        << QStringLiteral("Home page, l'accueil & <b>") << QStringLiteral("Home page, l'accueil & <b>");
    // The expected text has no surrounding quotes: the helper encodes the inside of a JSON string,
    // and the caller supplies the quotes.
    QTest::newRow("quotes and backslashes escaped")
        << QStringLiteral("a\"b\\c") << QStringLiteral("a\\\"b\\\\c");
    // Only the slash that follows "<" is escaped; the one in "/y" stays. JSON reads "\/" as a
    // plain slash, so the value is unchanged.
    QTest::newRow("a closing tag cannot end a script")
        << QStringLiteral("x</script>/y") << QStringLiteral("x<\\/script>/y");
    // 0x1f has no short escape such as \n, so it takes the four-digit form.
    QTest::newRow("control characters escaped")
        << QStringLiteral("a\nb\tc\rd") + QChar(0x1f) << QStringLiteral("a\\nb\\tc\\rd\\u001f");
    // JSON allows these two characters raw, but older JavaScript engines take them as line ends
    // inside a string literal.
    QTest::newRow("line separators escaped")
        << QString(QChar(0x2028)) + QChar(0x2029) << QStringLiteral("\\u2028\\u2029");
    QTest::newRow("other letters unchanged") << QStringLiteral("été привет") << QStringLiteral("été привет");
}

void TestHtmlUtils::jsonTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(HTMLUtils::encodeToJsonText(text), expected);
}

void TestHtmlUtils::attributeTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain text unchanged") << QStringLiteral("Accueil été") << QStringLiteral("Accueil été");
    QTest::newRow("the five markup characters become references")
        << QStringLiteral("a&b<c>d\"e'f") << QStringLiteral("a&amp;b&lt;c&gt;d&quot;e&#39;f");
    QTest::newRow("a closing title cannot end the element")
        << QStringLiteral("</title><script>") << QStringLiteral("&lt;/title&gt;&lt;script&gt;");
    // The encoding is not idempotent: it takes raw text, and applying it twice would show "&amp;"
    // to the reader.
    QTest::newRow("an existing reference is escaped again")
        << QStringLiteral("&amp;") << QStringLiteral("&amp;amp;");
}

void TestHtmlUtils::attributeTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(HTMLUtils::encodeToHtmlAttribute(text), expected);
}

void TestHtmlUtils::jsonDocumentsInScripts_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("a closing script tag") << QStringLiteral("x</script><script>alert(1)</script>");
    QTest::newRow("line separators") << QString(QChar(0x2028)) + QStringLiteral("a") + QChar(0x2029);
    QTest::newRow("slashes and quotes") << QStringLiteral("a/b \"c\" </d");
}

// Here a whole JSON document is encoded, not the inside of one string. Its structural quotes must
// stay, and only sequences that a script element or JavaScript would misread may be respelled.
void TestHtmlUtils::jsonDocumentsInScripts()
{
    QFETCH(QString, value);
    const QJsonObject object{{QStringLiteral("label"), value}};
    const QString json = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    const QString script = HTMLUtils::encodeJsonForScript(json);
    QVERIFY(!script.contains(QLatin1String("</")));
    QVERIFY(!script.contains(QChar(0x2028)) && !script.contains(QChar(0x2029)));
    // The document read back is the same.
    QCOMPARE(QJsonDocument::fromJson(script.toUtf8()).object(), object);
}

void TestHtmlUtils::textWithoutTags_data()
{
    // The column order matters: the values of a row are streamed in the order in which the columns
    // are added, and the two flags have the same type.
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("keepLineBreaks");
    QTest::addColumn<bool>("decode");
    QTest::addColumn<QString>("text");
    QTest::newRow("tags removed, entities decoded") << QStringLiteral("<b>Sea</b> &amp; &quot;sun&quot;")
                                                    << false << true << QStringLiteral("Sea & \"sun\"");
    QTest::newRow("entities kept when not decoded")
        << QStringLiteral("<i>a</i>&amp;b") << false << false << QStringLiteral("a&amp;b");
    QTest::newRow("numeric references decoded")
        << QStringLiteral("caf&#233; &#x2192;") << false << true << QStringLiteral("caf\u00e9 \u2192");
    // "&foo;" names no known entity. It is kept in full, so that ordinary text containing an
    // ampersand loses nothing.
    QTest::newRow("unknown reference stays as written")
        << QStringLiteral("a &foo; b") << false << true << QStringLiteral("a &foo; b");
    QTest::newRow("line break kept") << QStringLiteral("one<br/>two") << true << true
                                     << QStringLiteral("one\ntwo");
    // The tag is recognised in capitals and without a slash. It leaves a blank, as otherwise the
    // two words would run together as "onetwo".
    QTest::newRow("line break as a blank")
        << QStringLiteral("one<BR>two") << false << true << QStringLiteral("one two");
    // Tags are removed before entities are decoded. In the other order "<script>" would be taken
    // for a tag and vanish. The result is plain text and needs encoding again before it goes into
    // HTML.
    QTest::newRow("decoded markup stays text")
        << QStringLiteral("&lt;script&gt;") << false << true << QStringLiteral("<script>");
}

void TestHtmlUtils::textWithoutTags()
{
    QFETCH(QString, html);
    QFETCH(bool, keepLineBreaks);
    QFETCH(bool, decode);
    QFETCH(QString, text);
    QCOMPARE(HTMLUtils::textWithoutHtmlTags(html, keepLineBreaks, decode), text);
}

// The moc output is included below because the Q_OBJECT class is declared in a .cpp file and not
// in a header.
PLATFORM_TEST_MAIN(TestHtmlUtils)
#include "tst_htmlutils.moc"
