#include "ApplicationUtils.h"
#include "TestMain.h"

#include <QDomDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTranslator>

namespace {

// A text handed to the translation functions, as the translation tool
// lists it.
struct SourceText
{
    QString source;
    QString comment;
    bool numerus = false;
};

using SourceTexts = QMap<QString, QList<SourceText>>;

// The contexts of the site's fixed texts; every other context is the
// interface's.
const QString SITE_CONTEXT_PREFIX = QStringLiteral("WebMessage:");

SourceTexts readSourceTexts(const QString &tsFile)
{
    SourceTexts texts;
    QFile file(tsFile);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return texts;
    const QDomNodeList contexts = document.elementsByTagName(QStringLiteral("context"));
    for (int i = 0; i < contexts.size(); ++i) {
        const QDomElement context = contexts.at(i).toElement();
        const QString name = context.firstChildElement(QStringLiteral("name")).text();
        for (QDomElement message = context.firstChildElement(QStringLiteral("message")); !message.isNull();
             message = message.nextSiblingElement(QStringLiteral("message"))) {
            SourceText text;
            text.source = message.firstChildElement(QStringLiteral("source")).text();
            text.comment = message.firstChildElement(QStringLiteral("comment")).text();
            text.numerus = message.attribute(QStringLiteral("numerus")) == QLatin1String("yes");
            texts[name].append(text);
        }
    }
    return texts;
}

// An English text still written as a key: no lower-case letter in a word of
// four letters or more, or an UPPER_SNAKE word.
bool looksLikeKey(const QString &text)
{
    static const QRegularExpression snake(QStringLiteral("\\b[A-Z0-9]+_[A-Z0-9_]+\\b"));
    static const QRegularExpression capitals(QStringLiteral("^[^a-z]*[A-Z]{4}[^a-z]*$"));
    return snake.match(text).hasMatch() || capitals.match(text).hasMatch();
}

} // namespace

// Every text the program passes through the translation functions (tr,
// translate, QT_TRANSLATE_NOOP) has a plain English text in the installed
// catalogues: the interface's texts in "app_en", the site's fixed texts in
// "web_message_en". The texts are found in the sources by the translation
// tool, so a text added without its English entry, or filed under another
// context than the one the program asks, fails here.
class TestInterfaceCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextHasItsEnglishText_data();
    void everyTextHasItsEnglishText();
    void aTextNamingAnEntryNamesItAsShown_data();
    void aTextNamingAnEntryNamesItAsShown();
    void noTextSays_data();
    void noTextSays();

private:
    QTemporaryDir mDir;
    SourceTexts mTexts;
    QTranslator mInterface;
    QTranslator mSite;
};

void TestInterfaceCatalogue::initTestCase()
{
    QVERIFY(mDir.isValid());
    const QString extracted = mDir.filePath(QStringLiteral("extracted.ts"));
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(TRVO_SOURCE_DIR));
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(LUPDATE_EXECUTABLE),
                  {QStringLiteral("-recursive"), QStringLiteral("src"), QStringLiteral("platform"),
                   QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-ts"), extracted});
    QVERIFY2(lupdate.waitForFinished(240000), qPrintable(lupdate.errorString()));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
    mTexts = readSourceTexts(extracted);
    QVERIFY(mTexts.size() > 50);
    const QString languages = ApplicationUtils::pathLanguages();
    QVERIFY2(mInterface.load(QStringLiteral("app_en.qm"), languages), qPrintable(languages));
    QVERIFY2(mSite.load(QStringLiteral("web_message_en.qm"), languages), qPrintable(languages));
}

void TestInterfaceCatalogue::everyTextHasItsEnglishText_data()
{
    QTest::addColumn<QString>("context");
    for (auto it = mTexts.cbegin(); it != mTexts.cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key();
}

void TestInterfaceCatalogue::everyTextHasItsEnglishText()
{
    QFETCH(QString, context);
    const QTranslator &catalogue = context.startsWith(SITE_CONTEXT_PREFIX) ? mSite : mInterface;
    const QByteArray contextName = context.toUtf8();
    QStringList faults;
    for (const SourceText &text : mTexts.value(context)) {
        const QByteArray source = text.source.toUtf8();
        const QByteArray comment = text.comment.toUtf8();
        // A text with a count is asked for one and for several.
        const QList<int> counts = text.numerus ? QList<int>{1, 2} : QList<int>{-1};
        for (int count : counts) {
            const QString english =
                catalogue.translate(contextName.constData(), source.constData(),
                                    comment.isEmpty() ? nullptr : comment.constData(), count);
            if (english.isEmpty())
                faults << QStringLiteral("no English text for \"%1\"").arg(text.source);
            else if (looksLikeKey(english))
                faults << QStringLiteral("\"%1\" reads \"%2\", a key").arg(text.source, english);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestInterfaceCatalogue::aTextNamingAnEntryNamesItAsShown_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    // Each entry as context and source, its English text to be found in the text.
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("the image sheet names the menu's rebuild command")
        << "ImageParametersAppSettingSheet"
        << "Refresh all permit to update all images"
        << QStringList{"MainWindowMenuUtils", "File", "MenuFile", "Force rebuild entire website"};
}

// A text that sends the user to another entry of the interface names it with
// the words the entry shows.
void TestInterfaceCatalogue::aTextNamingAnEntryNamesItAsShown()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QStringList, entries);
    const QString text = mInterface.translate(context.toUtf8().constData(), source.toUtf8().constData());
    for (int i = 0; i + 1 < entries.size(); i += 2) {
        const QString entry =
            mInterface.translate(entries.at(i).toUtf8().constData(), entries.at(i + 1).toUtf8().constData());
        QVERIFY2(!entry.isEmpty() && text.contains(entry), qPrintable(text + " / " + entry));
    }
}

void TestInterfaceCatalogue::noTextSays_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::newRow("a console: the program has no window of that name") << "console";
    QTest::newRow("a reply code alone in brackets, read as a web status") << "\\(\\d{3}\\)";
}

// What no text of the interface says, in the sources or in English,
// whatever its context.
void TestInterfaceCatalogue::noTextSays()
{
    QFETCH(QString, pattern);
    const QRegularExpression said(pattern, QRegularExpression::CaseInsensitiveOption);
    QStringList faults;
    for (auto it = mTexts.cbegin(); it != mTexts.cend(); ++it) {
        if (it.key().startsWith(SITE_CONTEXT_PREFIX))
            continue;
        const QByteArray context = it.key().toUtf8();
        for (const SourceText &text : it.value()) {
            const QByteArray source = text.source.toUtf8();
            const QByteArray comment = text.comment.toUtf8();
            const QString english = mInterface.translate(context.constData(), source.constData(),
                                                         comment.isEmpty() ? nullptr : comment.constData(),
                                                         text.numerus ? 2 : -1);
            // The source text too: it is what a catalogue that lacks the
            // text shows, and what a translator starts from.
            for (const QString &shown : {text.source, english}) {
                if (said.match(shown).hasMatch())
                    faults << QStringLiteral("%1: \"%2\"").arg(it.key(), shown);
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

PLATFORM_TEST_MAIN(TestInterfaceCatalogue)
#include "tst_interfacecatalogue.moc"
