/*
 * Runs the check, apply and reset passes directly on a bench's project and inspects the texts,
 * pages and counts they leave. A check gives a record of items, TranslationBench::processed turns
 * it into contexts holding answers, applyTranslations writes these into the texts, and a further
 * check shows what is still offered. The items point at the project's own texts, so the bench has
 * to live as long as its records and contexts. The project may hold texts besides the one under
 * test, which is why tests compare differences or pick out items by text or address.
 */
#include "AppTestMain.h"
#include "AutoTranslator/AutoTranslatorProjectProcessor.h"
#include "AutoTranslator/InfoProcessingCheckTr.h"
#include "ComponentItems/Image/DataItemImage.h"
#include "LogCapture.h"
#include "LogRecord.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "Project/ProjectData.h"
#include "SmtMultiLangTextItem.h"
#include "TrApiProcessorContext.h"
#include "TranslationBench.h"

#include <QtTest>

namespace {

// The counts of a check, compared as a whole.
struct Counts
{
    // Texts met, whether or not they are to be translated.
    qint64 texts = 0;
    // Texts wanted in translation, counted once whatever the number of targets: 1 for two targets,
    // and still 1 for none.
    qint64 messages = 0;
    // One for each pair of text and target language.
    qint64 items = 0;
    // Length of the reference, once per target: "Bonjour" has 7 characters, so en and de together
    // give 14.
    qint64 characters = 0;
    bool operator==(const Counts &o) const
    {
        return texts == o.texts && messages == o.messages && items == o.items && characters == o.characters;
    }
};

Counts countsOf(const InfoProcessingCheckTr &record)
{
    // The values are matched to the fields by position, and all are qint64, so a swapped pair
    // would still compile. Despite its name, nbTextsToTranslate counts items, one per target, and
    // not texts.
    return {record.nbTexts, record.nbMessages, record.nbTextsToTranslate, record.nbCharacters};
}

Counts operator-(const Counts &a, const Counts &b)
{
    // Taking the check made before a text was added from the one made after leaves what that text
    // alone contributed.
    return {a.texts - b.texts, a.messages - b.messages, a.items - b.items, a.characters - b.characters};
}

// QCOMPARE finds this by argument-dependent lookup and prints its result when two counts differ,
// so it must stay in the namespace of Counts. QTest::toString allocates the buffer, and QtTest
// frees it.
char *toString(const Counts &c)
{
    return QTest::toString(QStringLiteral("texts %1, messages %2, items %3, characters %4")
                               .arg(c.texts)
                               .arg(c.messages)
                               .arg(c.items)
                               .arg(c.characters));
}

} // namespace

// Lets Counts be the type of a data column. The macro specialises a Qt template and so has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Counts)

// The passes of automatic translation over a loaded project: which texts the
// check offers, what applying translations writes and marks, and what a
// reset makes offered again.
class TestTranslationPasses : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs these slots in the order of declaration. One whose name ends in _data is not a
    // test: it fills the table of rows for the slot it is named after.
    void sourceDigestIsTheMd5OfTheContent();
    void checkOffersOutOfDateTranslations_data();
    void checkOffersOutOfDateTranslations();
    void appliedTranslationsAreWrittenMarkedAndNotOfferedAgain_data();
    void appliedTranslationsAreWrittenMarkedAndNotOfferedAgain();
    void editingTheReferenceOffersItAgainEditingTheTargetDoesNot();
    void failedOrUnprocessedJobsChangeNothing();
    void richTextBlocksGoAsHtmlUnlessTheySayOtherwise_data();
    void richTextBlocksGoAsHtmlUnlessTheySayOtherwise();
    void answersOfTheServiceReachTheTextOnlyAsSafeMarkup_data();
    void answersOfTheServiceReachTheTextOnlyAsSafeMarkup();
    void resetOfOneLanguageOffersOnlyThatLanguageAgain();
    void offeredTextsWrittenByHandAreSetApart_data();
    void offeredTextsWrittenByHandAreSetApart();
};

void TestTranslationPasses::sourceDigestIsTheMd5OfTheContent()
{
    SmtTextTranslatableItem text;
    text.setPlainText(QStringLiteral("Bonjour"));
    // applyTranslations stores this same digest with each translation. Hashing anything else, or
    // in another encoding, would leave the digests already stored unequal to fresh ones, hence the
    // fixed value.
    QCOMPARE(AutoTranslatorProjectProcessor::sourceMd5(text),
             QStringLiteral("ebc58ab2cb4848d04ec23d83f7ddf985"));
}

void TestTranslationPasses::checkOffersOutOfDateTranslations_data()
{
    // In the rows, strategy 0 is a project that does not translate and 1 one that does; option 0
    // makes the text follow the project, 1 always translates it and 2 never does.
    QTest::addColumn<int>("strategy");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("french");
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<bool>("onTemplate");
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<Counts>("added");

    const QStringList en{QStringLiteral("en")};
    QTest::newRow("following a project that does not translate: only met")
        << 0 << 0 << "Bonjour" << en << false << true << Counts{1, 0, 0, 0};
    QTest::newRow("following a project that translates: offered")
        << 1 << 0 << "Bonjour" << en << false << true << Counts{1, 1, 1, 7};
    QTest::newRow("always translated whatever the project")
        << 0 << 1 << "Bonjour" << en << false << true << Counts{1, 1, 1, 7};
    QTest::newRow("never translated whatever the project")
        << 1 << 2 << "Bonjour" << en << false << true << Counts{1, 0, 0, 0};
    QTest::newRow("empty reference: only met") << 1 << 0 << "" << en << false << true << Counts{1, 0, 0, 0};
    QTest::newRow("two targets: two items, characters twice")
        << 1 << 0 << "Bonjour" << QStringList{"en", "de"} << false << true << Counts{1, 1, 2, 14};
    // The text still counts as a message because the project asks for translation, but items and
    // characters are counted per target and there is none.
    QTest::newRow("single-language site: no target")
        << 1 << 0 << "Bonjour" << en << false << false << Counts{1, 1, 0, 0};
    QTest::newRow("a template's text met once")
        << 1 << 0 << "Bonjour" << en << true << true << Counts{1, 1, 1, 7};
}

void TestTranslationPasses::checkOffersOutOfDateTranslations()
{
    QFETCH(int, strategy);
    QFETCH(int, option);
    QFETCH(QString, french);
    QFETCH(QStringList, targets);
    QFETCH(bool, onTemplate);
    QFETCH(bool, multilingual);
    QFETCH(Counts, added);

    TranslationBench bench(targets, strategy);
    QVERIFY(bench.project);
    // Set before the first count. Switching it afterwards would also change what the project's
    // other texts contribute, and the difference would no longer be that of the added text.
    bench.project->langSettings().setMultilangEnabled(multilingual);
    const Counts before = countsOf(bench.check());
    bench.addText(french, onTemplate).setAutoTranslateOption(option);
    const InfoProcessingCheckTr record = bench.check();
    QCOMPARE(countsOf(record) - before, added);
    // Holds in every row, those without items included: the count and the list must not drift
    // apart.
    QCOMPARE(record.nbTextsToTranslate, qint64(record.inputItems.size()));
    for (const TrInputItem &item : record.inputItems) {
        // Items of the project's other texts are passed over; ours is known by its French wording.
        if (item.text() != french)
            continue;
        QCOMPARE(item.isoLangSource(), QStringLiteral("fr"));
        QVERIFY(targets.contains(item.isoLangTarget()));
        // The item carries the uid of the page or template that holds the text, which is how a
        // translation can be traced back to its owner.
        QCOMPARE(item.userData().toString(),
                 onTemplate ? bench.project->templates().first()->uid() : bench.project->homePage()->uid());
    }
}

void TestTranslationPasses::appliedTranslationsAreWrittenMarkedAndNotOfferedAgain_data()
{
    // target is the language code used inside the project, iso the one the item is sent with; they
    // may differ.
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("iso");
    QTest::addColumn<bool>("onProjectDocument");
    QTest::addColumn<QStringList>("markedLanguages");

    QTest::newRow("a page text marks its page in the target language") << "en"
                                                                       << "en" << false << QStringList{"en"};
    // Here the codes part: the answer reads "[pt_br] Bonjour", while the text is stored and its
    // page marked under pt.
    QTest::newRow("a page text in Portuguese marks its page with the language's code")
        << "pt"
        << "pt_br" << false << QStringList{"pt"};
    // No page holds this text, so no page may be marked, not even the home page.
    QTest::newRow("a project-document text marks only the project") << "en"
                                                                    << "en" << true << QStringList();
}

void TestTranslationPasses::appliedTranslationsAreWrittenMarkedAndNotOfferedAgain()
{
    QFETCH(QString, target);
    QFETCH(QString, iso);
    QFETCH(bool, onProjectDocument);
    QFETCH(QStringList, markedLanguages);

    TranslationBench bench({target});
    QVERIFY(bench.project);
    // Either a message of the project document or a text added to a page; the reference lets the
    // rest of the test treat both alike.
    SmtMultiLangTextItem &text = onProjectDocument
                                     ? bench.project->projectData().localizedMessages().labelButton()
                                     : bench.addText(QString());
    text.setPlainText(QStringLiteral("fr"), QStringLiteral("Bonjour"));
    // Clears the marks left by preparing the text, then saves, so that any mark or modified state
    // found later comes from applyTranslations. The clearing must come before the save for the
    // project to end up clean.
    for (BasePage *page : bench.project->basePages())
        page->pageData()->fullTextDatas().textModifications().clear();
    bench.project->markAllPagesModified();
    QVERIFY(bench.project->save());
    QVERIFY(!bench.project->isModified());

    QList<TrApiProcessorContext> contexts;
    // Only the contexts of our text are applied. Translating the project's other texts as well
    // could mark further pages and spoil the comparison below.
    for (const TrApiProcessorContext &context : TranslationBench::processed(bench.check())) {
        if (context.input.text() == QLatin1String("Bonjour"))
            contexts << context;
    }
    QCOMPARE(contexts.size(), 1);
    AutoTranslatorProjectProcessor::applyTranslations(bench.project.get(), contexts);

    QCOMPARE(text.toPlainText(target), QStringLiteral("[%1] Bonjour").arg(iso));
    // The digest is that of "Bonjour", the reference the translation was made from, and not of the
    // translated text.
    QCOMPARE(text.find(target)->md5_TranslationSource(), QStringLiteral("ebc58ab2cb4848d04ec23d83f7ddf985"));
    QVERIFY(text.find(target)->dateAutoTranslation().isValid());
    QCOMPARE(text.toPlainText(QStringLiteral("fr")), QStringLiteral("Bonjour"));
    Page *home = bench.project->homePage();
    for (BasePage *page : bench.project->basePages()) {
        const QStringList marked = page->pageData()->fullTextDatas().textModifications().keys();
        // Only the home page may carry a mark, and only when the text lies on it; every other page
        // must have none.
        QCOMPARE(marked, page == home ? markedLanguages : QStringList());
        // A changed page was written.
        QVERIFY(!page->isModified());
    }
    // The project document waits for the project's next save.
    QVERIFY(bench.project->isModified());
    // Other texts were left out of the pass and may still be offered, so only ours is looked for.
    for (const TrInputItem &item : bench.check().inputItems)
        QVERIFY(item.text() != QLatin1String("Bonjour"));
}

void TestTranslationPasses::editingTheReferenceOffersItAgainEditingTheTargetDoesNot()
{
    TranslationBench bench;
    QVERIFY(bench.project);
    SmtMultiLangTextItem &text = bench.addText(QStringLiteral("Bonjour"));
    AutoTranslatorProjectProcessor::applyTranslations(bench.project.get(),
                                                      TranslationBench::processed(bench.check()));

    // Being out of date depends on the reference, not on the wording of the target: a corrected
    // translation is neither offered nor set apart while the French stays the same.
    text.setPlainText(QStringLiteral("en"), QStringLiteral("Hello there"));
    QCOMPARE(bench.check().nbTextsToTranslate, qint64(0));
    QCOMPARE(bench.check().handMadeItems.size(), 0);
    text.setPlainText(QStringLiteral("fr"), QStringLiteral("Bonsoir"));
    const InfoProcessingCheckTr record = bench.check();
    // Offered; whether among the texts written by hand depends on the clock
    // having moved between the translation and the edit.
    const QList<TrInputItem> offered = record.inputItems + record.handMadeItems;
    // All the texts were translated above and only this one had its reference changed, so a single
    // item, for en, can come back.
    QCOMPARE(offered.size(), 1);
    QCOMPARE(offered.first().text(), QStringLiteral("Bonsoir"));
}

void TestTranslationPasses::failedOrUnprocessedJobsChangeNothing()
{
    TranslationBench bench;
    QVERIFY(bench.project);
    SmtMultiLangTextItem &text = bench.addText(QStringLiteral("Bonjour"));
    // Gives the target a content that a wrongly applied answer would visibly replace.
    text.setPlainText(QStringLiteral("en"), QStringLiteral("Old"));
    const InfoProcessingCheckTr record = bench.check();
    QList<TrApiProcessorContext> failed =
        TranslationBench::processed(record, QStringLiteral("quota exceeded"));
    QList<TrApiProcessorContext> unprocessed = TranslationBench::processed(record);
    // These contexts hold an answer and no error, so the done flag is the only thing that keeps
    // them from being written.
    for (TrApiProcessorContext &context : unprocessed)
        context.done = false;

    // Must exist before the pass runs, to catch what it logs.
    LogCapture log;
    AutoTranslatorProjectProcessor::applyTranslations(bench.project.get(), failed + unprocessed);

    // One failure is logged per failed context, and the unprocessed ones add nothing to that
    // number.
    QCOMPARE(log.count(LogRecord::Failure, QStringLiteral("Error=quota exceeded")), failed.size());
    // Without this, an empty list would satisfy the comparison above with 0 equal to 0.
    QVERIFY(!failed.isEmpty());
    QCOMPARE(text.toPlainText(QStringLiteral("en")), QStringLiteral("Old"));
    // A digest written in spite of the failure would make "Old" look like a translation of the
    // present reference, and it would no longer be offered.
    QCOMPARE(text.find(QStringLiteral("en"))->md5_TranslationSource(), QString());
    QCOMPARE(bench.check().nbTextsToTranslate, record.nbTextsToTranslate);
}

void TestTranslationPasses::richTextBlocksGoAsHtmlUnlessTheySayOtherwise_data()
{
    QTest::addColumn<bool>("inBlock");
    QTest::addColumn<int>("options");
    QTest::addColumn<bool>("html");
    // Without an option the place of the text decides: HTML in a smart text block, plain in a
    // picture title. An explicit option wins over the place in both cases.
    QTest::newRow("block of a smart text, no option: HTML") << true << 0 << true;
    QTest::newRow("block of a smart text marked plain: plain")
        << true << int(SmtMultiLangTextItem::OPTION_PLAIN) << false;
    QTest::newRow("picture title, no option: plain") << false << 0 << false;
    QTest::newRow("picture title marked HTML: HTML")
        << false << int(SmtMultiLangTextItem::OPTION_HTML) << true;
}

void TestTranslationPasses::richTextBlocksGoAsHtmlUnlessTheySayOtherwise()
{
    QFETCH(bool, inBlock);
    QFETCH(int, options);
    QFETCH(bool, html);
    TranslationBench bench;
    QVERIFY(bench.project);
    SmtMultiLangTextItem *text = nullptr;
    if (inBlock) {
        text = &bench.addText(QString());
    } else {
        auto *image = new DataItemImage();
        // The picture has to be among the page's items before the check, which reaches texts
        // through the project.
        bench.project->homePage()->pageData()->items().append(image);
        text = &image->title();
    }
    (*text)[QStringLiteral("fr")].setHtml(QStringLiteral("<p>Voir ceci</p>"), {});
    text->setOptions(options);
    const InfoProcessingCheckTr record = bench.check();
    QList<TrInputItem> items;
    for (const TrInputItem &item : record.inputItems) {
        // Matched by address, since the item points at the source text itself; its wording varies
        // with the row, with or without tags.
        if (item.sourceText() == &(*text)[QStringLiteral("fr")])
            items << item;
    }
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first().isHtml(), html);
    // The stored paragraph is the same in all rows. Only its outgoing form changes: with its tags
    // as HTML, or as the bare words.
    QCOMPARE(items.first().text(), html ? QStringLiteral("<p>Voir ceci</p>") : QStringLiteral("Voir ceci"));
}

void TestTranslationPasses::answersOfTheServiceReachTheTextOnlyAsSafeMarkup_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("plainText");
    // Compared only in the rows that give one.
    QTest::addColumn<QString>("html");

    // The tags are kept as characters: the plain text equals the answer, while the stored html
    // must hold them escaped.
    QTest::newRow("markup in a plain text's answer stays text")
        << int(SmtMultiLangTextItem::OPTION_PLAIN) << "</title><script>alert(1)</script>"
        << "</title><script>alert(1)</script>" << QString();
    // The picture has no text and vanishes whole; the link loses its element but keeps its
    // content, which leaves "t".
    QTest::newRow("an HTML answer loses what the allow-list refuses")
        << int(SmtMultiLangTextItem::OPTION_HTML)
        << "<img src=x onerror=alert(1)><a href=\"javascript:x\">t</a>"
        << "t" << QString();
    // data-link is an index into the link data of the source, which has one entry. Index 0 is
    // therefore valid and keeps its element, while 1 points past the end and only its word
    // remains.
    QTest::newRow("a link of the answer indexing none of the source's loses its element, not its text")
        << int(SmtMultiLangTextItem::OPTION_HTML) << "<a data-link=\"0\">kept</a> <a data-link=\"1\">lost</a>"
        << "kept lost"
        << "<a data-link=\"0\">kept</a> lost";
}

void TestTranslationPasses::answersOfTheServiceReachTheTextOnlyAsSafeMarkup()
{
    QFETCH(int, options);
    QFETCH(QString, answer);
    QFETCH(QString, plainText);
    QFETCH(QString, html);

    TranslationBench bench;
    QVERIFY(bench.project);
    // The source holds one link.
    SmtMultiLangTextItem &text = bench.addText(QString());
    // The second argument is the list of link data that data-link="0" in the markup refers to.
    text[QStringLiteral("fr")].setHtml(QStringLiteral("<a data-link=\"0\">Bonjour</a>"),
                                       {QByteArray("<EntityLink/>")});
    text.setOptions(options);
    QList<TrApiProcessorContext> contexts = TranslationBench::processed(bench.check());
    // Replaces the answers made by the bench in every context, those of other texts included; only
    // the text under test is examined.
    for (TrApiProcessorContext &context : contexts)
        context.output.setTranslatedText(answer);

    AutoTranslatorProjectProcessor::applyTranslations(bench.project.get(), contexts);

    const SmtTextTranslatableItem *english = text.find(QStringLiteral("en"));
    QVERIFY(english);
    QCOMPARE(english->toPlainText(), plainText);
    if (!html.isEmpty())
        QCOMPARE(english->html(), html);
    // The link data come over from the source in every row, even when the answer is plain or has
    // lost its links, so index 0 keeps its meaning in the translation.
    QCOMPARE(english->linkDatas(), QList<QByteArray>{QByteArray("<EntityLink/>")});
    // Looks at the stored html and not at the plain text: in the first row the plain text does
    // contain "<script", and only the escaping keeps it out of the markup.
    for (const char *refused : {"<script", "<img", "onerror", "javascript:"})
        QVERIFY2(!english->html().contains(QLatin1String(refused)), qPrintable(english->html()));
}

void TestTranslationPasses::resetOfOneLanguageOffersOnlyThatLanguageAgain()
{
    TranslationBench bench({QStringLiteral("en"), QStringLiteral("de")});
    QVERIFY(bench.project);
    bench.addText(QStringLiteral("Bonjour"));
    const InfoProcessingCheckTr first = bench.check();
    AutoTranslatorProjectProcessor::applyTranslations(bench.project.get(),
                                                      TranslationBench::processed(first));
    // Both languages must be up to date first, or the items counted after the reset could be ones
    // that were never translated.
    QCOMPARE(bench.check().nbTextsToTranslate, qint64(0));

    QString error;
    QVERIFY2(AutoTranslatorProjectProcessor::resetTranslations(bench.project.get(), {QStringLiteral("de")},
                                                               &error),
             qPrintable(error));

    const InfoProcessingCheckTr again = bench.check();
    // The first check offered each text once for en and once for de, so the reset of de brings
    // back exactly half.
    QCOMPARE(again.nbTextsToTranslate, first.nbTextsToTranslate / 2);
    for (const TrInputItem &item : again.inputItems)
        QCOMPARE(item.isoLangTarget(), QStringLiteral("de"));
    // Applying translations leaves the project document waiting for a save; after the reset
    // nothing may be left to save.
    QVERIFY(!bench.project->isModified());
}

void TestTranslationPasses::offeredTextsWrittenByHandAreSetApart_data()
{
    // The test carries out the steps in order. The second column tells where the text must end up:
    // "to translate" is inputItems, "written by hand" is handMadeItems, and "nothing" is neither.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("offered");
    QTest::newRow("typed by hand: written by hand") << QStringList{"type"} << "written by hand";
    QTest::newRow("never given: to translate") << QStringList{} << "to translate";
    // Blanks count as no text at all, so replacing them loses nothing the user wrote.
    QTest::newRow("only blanks: to translate") << QStringList{"blanks"} << "to translate";
    QTest::newRow("translated automatically, its reference changed since")
        << QStringList{"translate", "change"} << "to translate";
    QTest::newRow("translated automatically, then reset")
        << QStringList{"translate", "reset"} << "to translate";
    // Writing back the identical text must not pass for a correction, or saving an untouched sheet
    // would turn every automatic translation into a text written by hand.
    QTest::newRow("translated automatically, stored again unchanged by a sheet, its reference changed since")
        << QStringList{"translate", "store again", "change"} << "to translate";
    QTest::newRow("translated automatically, then corrected by hand: up to date")
        << QStringList{"translate", "correct"} << "nothing";
    QTest::newRow("translated automatically, corrected by hand, its reference changed since")
        << QStringList{"translate", "correct", "change"} << "written by hand";
    // What tells a correction from an automatic translation has to survive being written out and
    // read in again.
    QTest::newRow("translated automatically, corrected by hand, written and read back, its reference changed")
        << QStringList{"translate", "correct", "read back", "change"} << "written by hand";
    // A reset makes the translation offered again but must not forget that a hand has corrected
    // it.
    QTest::newRow("translated automatically, corrected by hand, then reset")
        << QStringList{"translate", "correct", "reset"} << "written by hand";
    // The second "translate" has to take the item that was set apart, too. Its answer replaces the
    // correction, and the text counts as automatic once more.
    QTest::newRow("corrected by hand, then replaced by the automatic translation, its reference changed")
        << QStringList{"translate", "correct", "change", "translate", "change"} << "to translate";
}

// The check offers every out-of-date translation; those that would replace
// a text the user wrote, or corrected after the automatic translation, are
// set apart from the items to translate and their counts.
void TestTranslationPasses::offeredTextsWrittenByHandAreSetApart()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, offered);
    const QString en = QStringLiteral("en");
    TranslationBench bench;
    QVERIFY(bench.project);
    SmtMultiLangTextItem &text = bench.addText(QStringLiteral("Bonjour"));
    // Steps are recognised by their exact words, so a new word in the table needs its own branch
    // here.
    for (const QString &step : steps) {
        if (step == QLatin1String("type"))
            text.setPlainText(en, QStringLiteral("Hello"));
        if (step == QLatin1String("blanks"))
            text.setPlainText(en, QStringLiteral("  "));
        if (step == QLatin1String("translate"))
            AutoTranslatorProjectProcessor::applyTranslations(bench.project.get(),
                                                              TranslationBench::processed(bench.check()));
        // Each change adds one mark: "Bonjour" becomes "Bonjour!", then "Bonjour!!" in the row
        // that changes it twice, so the reference differs from the one last translated every time.
        if (step == QLatin1String("change"))
            text.setPlainText(QStringLiteral("fr"),
                              text.toPlainText(QStringLiteral("fr")) + QLatin1Char('!'));
        if (step == QLatin1String("reset"))
            QVERIFY(AutoTranslatorProjectProcessor::resetTranslations(bench.project.get(), {en}));
        if (step == QLatin1String("store again"))
            text.setPlainText(en, text.toPlainText(en));
        if (step == QLatin1String("read back"))
            QVERIFY(text.fromString(text.toString()));
        if (step == QLatin1String("correct")) {
            // A hand comes after the service, however fast the machine.
            const QDateTime translated = text.find(en)->dateAutoTranslation();
            // The wait is for a strictly later time. An edit made at the very instant of the
            // translation could not be told from it by date, and the row would depend on the speed
            // of the machine.
            QTRY_VERIFY_WITH_TIMEOUT(QDateTime::currentDateTimeUtc() > translated, TEST_WAIT_MS);
            text.setPlainText(en, QStringLiteral("Good day"));
        }
    }

    const InfoProcessingCheckTr record = bench.check();
    // Counts by the address of the target texts, because the wording changes with the steps and
    // the project may hold other offered texts.
    const auto itemsOfText = [&text](const QList<TrInputItem> &items) {
        int count = 0;
        for (const TrInputItem &item : items)
            count += item.targetTexts() == &text ? 1 : 0;
        return count;
    };
    const int toTranslate = itemsOfText(record.inputItems);
    const int handMade = itemsOfText(record.handMadeItems);
    // With the single target en the text gives at most one item, which lies in one list or the
    // other but never in both.
    QCOMPARE(toTranslate + handMade, offered == QLatin1String("nothing") ? 0 : 1);
    // Together with the sum above this settles the list: "written by hand" means 0 and 1, "to
    // translate" 1 and 0, "nothing" 0 and 0.
    QCOMPARE(handMade == 1, offered == QLatin1String("written by hand"));
    // The items set apart are not part of this count.
    QCOMPARE(record.nbTextsToTranslate, qint64(record.inputItems.size()));
}

APP_TEST_MAIN(TestTranslationPasses)
#include "tst_translationpasses.moc"
