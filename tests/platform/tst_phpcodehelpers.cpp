/*
 * Checks the PHP source text that PhpCodeHelpers makes from Qt values. One table compares literals
 * character by character; the other tests place a literal in a small script, have runPhp() execute
 * it and compare what PHP prints with the starting value. initTestCase() has to find the
 * interpreter first, since runPhp() starts the path stored in mPhp. The runs share one temporary
 * directory and overwrite the same script file there.
 */
#include "PhpCodeHelpers.h"
#include "TestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

// Runs the PHP literals through the real interpreter: each must pass the
// syntax check and read back as exactly the value it was made from.
class TestPhpCodeHelpers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void literalText_data();
    void literalText();
    void valueReadBackByPhp_data();
    void valueReadBackByPhp();
    void injectionStaysText();

private:
    // Writes the script, checks it with "php -l", runs it and returns its output.
    QByteArray runPhp(const QString &script);

    QString mPhp;
    // Deletes the directory and the script in it when the test object is destroyed.
    QTemporaryDir mDir;
};

// When this function fails, Qt Test runs none of the test functions, so runPhp() is never called
// with an empty mPhp.
void TestPhpCodeHelpers::initTestCase()
{
    mPhp = QStandardPaths::findExecutable(QStringLiteral("php"));
    if (mPhp.isEmpty())
        QFAIL("php (php-cli) is required");
    QVERIFY(mDir.isValid());
}

// A failure is returned as text in place of the output, so the caller's comparison fails and shows
// the reason.
QByteArray TestPhpCodeHelpers::runPhp(const QString &script)
{
    const QString path = mDir.filePath(QStringLiteral("t.php"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QByteArray("cannot write script");
    file.write(script.toUtf8());
    // Closing flushes the script to disk, which must happen before the two processes open it by
    // path.
    file.close();

    QProcess lint;
    lint.start(mPhp, {QStringLiteral("-l"), path});
    // The exit code is looked at only once the process has finished within 60 seconds. Both
    // channels are returned, so the message is kept whichever one PHP wrote it to.
    if (!lint.waitForFinished(60000) || lint.exitCode() != 0)
        return QByteArray("lint failed: ") + lint.readAllStandardOutput() + lint.readAllStandardError();

    QProcess run;
    // The option -n leaves out php.ini, so that local settings cannot alter the output.
    run.start(mPhp, {QStringLiteral("-n"), path});
    if (!run.waitForFinished(60000) || run.exitCode() != 0)
        return QByteArray("run failed: ") + run.readAllStandardError();
    return run.readAllStandardOutput();
}

void TestPhpCodeHelpers::literalText_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain string") << QVariant(QStringLiteral("abc")) << QStringLiteral("'abc'");
    QTest::newRow("quote escaped") << QVariant(QStringLiteral("l'été")) << QStringLiteral("'l\\'été'");
    // The value is a\'b. Backslash and quote each get a backslash of their own, giving 'a\\\'b'.
    // Escaping the quote alone would give 'a\\'b', where PHP reads an escaped backslash and ends
    // the string too early.
    QTest::newRow("backslash escaped before the quote")
        << QVariant(QStringLiteral("a\\'b")) << QStringLiteral("'a\\\\\\'b'");
    QTest::newRow("null string is an empty literal") << QVariant(QString()) << QStringLiteral("''");
    QTest::newRow("bool") << QVariant(true) << QStringLiteral("true");
    QTest::newRow("int") << QVariant(-42) << QStringLiteral("-42");
    QTest::newRow("invalid is null") << QVariant() << QStringLiteral("null");
    // QVariantMap sorts by key, so "a" comes first although "b" was listed first, and equal maps
    // give equal text.
    QTest::newRow("map in key order")
        << QVariant(QVariantMap{{QStringLiteral("b"), 1}, {QStringLiteral("a"), 2}})
        << QStringLiteral("['a'=>2,'b'=>1]");
    QTest::newRow("list") << QVariant(QStringList{QStringLiteral("x"), QStringLiteral("y")})
                          << QStringLiteral("['x','y']");
}

void TestPhpCodeHelpers::literalText()
{
    QFETCH(QVariant, value);
    QFETCH(QString, expected);
    QCOMPARE(PhpCodeHelpers::formatVariantValue(value), expected);
}

void TestPhpCodeHelpers::valueReadBackByPhp_data()
{
    QTest::addColumn<QVariant>("value");
    auto text = [](const char *name, const QString &s) {
        QTest::newRow(name) << QVariant(s);
    };
    text("single quote", QStringLiteral("it's"));
    // The value ends in a backslash, which would swallow the closing quote if it were left single.
    text("backslash", QStringLiteral("C:\\dir\\"));
    text("backslash then quote", QStringLiteral("\\'"));
    text("two backslashes then quote", QStringLiteral("\\\\'"));
    text("trailing backslash", QStringLiteral("end\\"));
    text("php tags", QStringLiteral("?> <?php echo 1; ?>"));
    text("double quotes and dollars", QStringLiteral("\"$x\" {$y}"));
    text("line breaks", QStringLiteral("a\nb\r\nc"));
    text("unicode", QStringLiteral("Déjà vu 漢字"));
    text("empty", QString());
    // Quotes occur in the nested values and in a key of the outer map, since keys need the same
    // escaping as values.
    QTest::newRow("page name map with quoted keys and values") << QVariant(QVariantMap{
        {QStringLiteral("name_infos"), QVariantMap{{QStringLiteral("php"), QStringLiteral("o'neil.php")},
                                                   {QStringLiteral("basename"), QStringLiteral("o'neil")},
                                                   {QStringLiteral("trvo_base_res"), QStringLiteral("../")},
                                                   {QStringLiteral("lang"), QStringLiteral("fr")}}},
        {QStringLiteral("k'\\"), QStringLiteral("v")}});
    // 0.1 has no exact binary form and 1e20 does not fit a 64-bit integer; both must come back as
    // the same double.
    QTest::newRow("numbers, flags and lists") << QVariant(
        QVariantMap{{QStringLiteral("n"), 7},
                    {QStringLiteral("d"), 0.1},
                    {QStringLiteral("big"), 1e20},
                    {QStringLiteral("on"), true},
                    {QStringLiteral("off"), false},
                    {QStringLiteral("list"), QStringList{QStringLiteral("a'"), QStringLiteral("b")}}});
}

void TestPhpCodeHelpers::valueReadBackByPhp()
{
    QFETCH(QVariant, value);
    // The value is wrapped in a list of one, because a JSON document in Qt has an array or object
    // at its root and could not hold a bare string or number. The test takes it out again with
    // at(0).
    const QString script = QStringLiteral("<?php\n$v = ") + PhpCodeHelpers::formatVariantValue(value) +
                           QStringLiteral(";\necho json_encode([$v], JSON_UNESCAPED_UNICODE);\n");
    const QByteArray output = runPhp(script);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(output, &error);
    // If the run failed, the output is runPhp()'s error text, which is no JSON and is printed
    // here.
    QVERIFY2(error.error == QJsonParseError::NoError, output.constData());
    // The starting value takes the same way through QJsonValue, as JSON does not keep Qt's types:
    // a map holding the int 7 could otherwise differ from what was parsed.
    QCOMPARE(document.array().at(0).toVariant(), QJsonValue::fromVariant(value).toVariant());
}

void TestPhpCodeHelpers::injectionStaysText()
{
    // The text closes a single-quoted literal, adds statements and ends in a backslash, so wrong
    // quoting changes the output or breaks the syntax.
    const QString attack = QStringLiteral("x'; echo 'INJECTED'; $a = '\\");
    // The same text serves as key and as value, which tests both places in one run.
    const QString script = QStringLiteral("<?php\n$m = ") + PhpCodeHelpers::formatPhpMap({{attack, attack}}) +
                           QStringLiteral(";\nforeach ($m as $k => $v) { echo $k, \"\\n\", $v; }\n");
    const QByteArray output = runPhp(script);
    QCOMPARE(QString::fromUtf8(output), attack + QLatin1Char('\n') + attack);
}

PLATFORM_TEST_MAIN(TestPhpCodeHelpers)
#include "tst_phpcodehelpers.moc"
