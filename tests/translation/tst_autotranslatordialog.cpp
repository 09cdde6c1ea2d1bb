/*
 * Drives the auto-translator dialog from start to end over a real main window, with a local fake
 * service answering in place of DeepL and scripted message boxes answering for the user. A test
 * adds French texts to the fixture project, opens the dialog from the menu or directly, clicks its
 * buttons, then compares the labels, the German texts and the requests the service received.
 * Handlers for modal dialogs and scripted boxes have to be set up before the action that opens
 * them. The application settings and the current project are global, so the key is stored again
 * before each test and the fixture clears the project on its way out.
 */
#include "AutoTranslator/AutoTranslatorDialog.h"
#include "AutoTranslator/ResetTranslationsDialog.h"
#include "EditorTestMain.h"
#include "FakeTranslationService.h"
#include "GeneralGui/MainWindow.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "NextModalDialog.h"
#include "Project/AppSettings.h"
#include "Project/ProjectProxyGlobal.h"
#include "ScopedTranslationService.h"
#include "ScriptedMessageBoxes.h"
#include "SettingsProject/MultiLangProjectSheet.h"
#include "SettingsProject/SettingsProjectDialog.h"
#include "SiteTextsRows.h"
#include "TrApiAppSettingsEntry.h"
#include "TrApiThreadPooler.h"
#include "TranslationBench.h"
#include "TranslationMessageTool/Gui/MessageManagerDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QJsonArray>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include <memory>

namespace {

// Stored before each test, expected in the authorization header of the translation requests, and
// searched for in the saved project files, where it must not appear.
const QString KEY = QStringLiteral("k-test:fx");

// The project with French translated into the targets, open in the main
// window, its DeepL plug-in talking to a fake service on the loopback.
struct TranslatorWindow
{
    // German by default, unlike the bench's own English: the bench switches automatic translation
    // off for project languages outside the targets, so the fixture's English stays out of the
    // counts.
    explicit TranslatorWindow(const QStringList &targets = {QStringLiteral("de")}) : bench(targets)
    {
        // The service has to be started before its address is read below. A failed start only
        // prints a warning, and the test carries on to its own checks.
        QString error;
        if (!fakeService.start(QStringLiteral(FAKE_TRANSLATION_SERVICE_SCRIPT), &error))
            qWarning("%s", qPrintable(error));
        service = std::make_unique<ScopedTranslationService>(fakeService.baseAddress());
        window = std::make_unique<MainWindow>();
        window->show();
        // The bench loaded the project before this window existed, so the project is made current
        // and its loaded signal emitted here, for whatever has connected since.
        ProjectProxyGlobal::instance()->setCurrentProject(bench.project.get());
        emit bench.project->loaded();
    }
    // Takes the window down while the project is still alive, then clears the two global pointers,
    // which would otherwise point to a destroyed project and page when the next test starts. The
    // members themselves go after this body.
    ~TranslatorWindow()
    {
        window.reset();
        ManagerCurrentPage::instance()->setCurrentPagePointer(nullptr);
        ProjectProxyGlobal::instance()->setCurrentProject(nullptr);
    }

    Project *project() const { return bench.project.get(); }
    // Gives write access although the method is const, as the project is reached through a
    // pointer. Tests change these settings before they create the dialog or trigger the menu.
    ZqAutoTrProjectSettings &settings() const { return bench.project->projectData().autoTranslation(); }

    // Triggers Tools › the auto-translator.
    void openFromMenu() const
    {
        // Both texts are compared in full with what the actions show, so a renamed menu or entry
        // ends in the warning below.
        const QString tools = QStringLiteral("Tools");
        const QString entry = QStringLiteral("title Auto Translator Dialog");
        for (QAction *menu : window->menuBar()->actions()) {
            if (menu->text() != tools || !menu->menu())
                continue;
            for (QAction *action : menu->menu()->actions()) {
                if (action->text() == entry) {
                    // A modal dialog opened by the action runs its own event loop inside this
                    // call, so the handler that closes it must be registered beforehand; otherwise
                    // the call does not come back.
                    action->trigger();
                    return;
                }
            }
        }
        qWarning("no Tools entry for the auto-translator");
    }

    // Members are destroyed in reverse order: the bench is declared first so that its project and
    // temporary folder outlast the window, the service override and the fake service.
    TranslationBench bench;
    FakeTranslationService fakeService;
    std::unique_ptr<ScopedTranslationService> service;
    std::unique_ptr<MainWindow> window;
};

// Writes to the application-wide settings, which outlive the test. An empty string stands for
// having no key. The check inside ends only this helper when it fails, not the calling test.
void storeKey(const QString &key)
{
    TrApiAppSettingsEntry *entry =
        AppSettings::instance()->autoTranslationSettings().getDatasPlugin(TrApi_Deepl::KEY_PLUGIN, true);
    QVERIFY(entry->storeApiKey(TrApi_Deepl::KEY_PLUGIN, key));
}

// Reads a label by its object name. A missing label gives a visible marker instead of a null
// access, so a comparison with an expected text fails with a readable message.
QString value(const QDialog &dialog, const char *name)
{
    const auto *label = dialog.findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<none>");
}

// The dialog must hold a button box, whose pointer is used unchecked. The result is null when the
// box lacks that standard button.
QPushButton *button(const QDialog &dialog, QDialogButtonBox::StandardButton which)
{
    return dialog.findChild<QDialogButtonBox *>()->button(which);
}

// Looks for the pool among the dialog's children, so null means that no run was started or that
// the finished pool has already been deleted. Many tests wait for that null as the end of a run.
TrApiThreadPooler *runningPool(const QDialog &dialog)
{
    return dialog.findChild<TrApiThreadPooler *>();
}

// Runs the action on the next auto-translator shown modally, once it has
// counted (its own counting dialog is left alone), from its event loop.
void onAutoTranslator(std::function<void(AutoTranslatorDialog *)> action)
{
    // Only registers the action, so it has to come before the call that opens the dialog; locals
    // the action captures by reference must live until then.
    onNextModalDialog<AutoTranslatorDialog>(action, OtherModalDialogs::WaitPast);
}

} // namespace

// The auto-translator over the main window: its refusals, its counts, the
// launch against a fake service, simulation, reset and closing while busy.
class TestAutoTranslatorDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void refusalsOpenTheLanguagesSheet_data();
    void refusalsOpenTheLanguagesSheet();
    void openingFromTheMenuCountsAtOnce();
    void launchTranslatesAndRecountsNothing();
    void launchNeedsAValidKey_data();
    void launchNeedsAValidKey();
    void serviceErrorsChangeNothing_data();
    void serviceErrorsChangeNothing();
    void simulationNeedsNoKeyAndCostsNothing();
    void launchWithNothingToTranslateStartsAnEmptyPool();
    void resetOffersTheLanguageAgain();
    void closingWhileTranslatingCancels();
    void textsWrittenByHandAreReplacedOnlyOnceAgreed_data();
    void textsWrittenByHandAreReplacedOnlyOnceAgreed();
    void aTranslationCorrectedByHandIsKeptWhenItsSourceChanges();
};

// Qt Test calls this before each test function and each data row, so a test that stored an empty
// key does not leave the next one without a key.
void TestAutoTranslatorDialog::init()
{
    storeKey(KEY);
}

void TestAutoTranslatorDialog::refusalsOpenTheLanguagesSheet_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("withTarget");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("warning");
    // This row breaks all three conditions at once and expects only the first warning, which fixes
    // that the enabled switch is looked at before the targets and the reference. The next two rows
    // each break a single condition.
    QTest::newRow("translation off") << false << false << "xx"
                                     << "Auto translation is not enabled !";
    QTest::newRow("no target language") << true << false << "fr"
                                        << "No any languages with auto tr !";
    QTest::newRow("reference left the project") << true << true << "xx"
                                                << "No ref language defined !";
}

void TestAutoTranslatorDialog::refusalsOpenTheLanguagesSheet()
{
    QFETCH(bool, enabled);
    QFETCH(bool, withTarget);
    QFETCH(QString, reference);
    QFETCH(QString, warning);
    TranslatorWindow fixture;
    fixture.settings().setEnabled(enabled);
    fixture.settings().setLangReference(reference);
    // Overrides the flags the bench has set: German alone stays on, or no language at all when the
    // row asks for no target.
    for (ProjectLangSettingsEntry &entry : fixture.project()->langSettings().entries())
        entry.setAutoTrEnabled(withTarget && entry.code() == QStringLiteral("de"));
    ScriptedMessageBoxes boxes;
    bool onLanguages = false;
    // Registered before the menu is triggered, because the settings dialog is modal. Rejecting it
    // ends its event loop and lets openFromMenu return; the sheet is checked first, while the
    // dialog is still open.
    onNextModalDialog<SettingsProjectDialog>([&](SettingsProjectDialog *dialog) {
        onLanguages = qobject_cast<MultiLangProjectSheet *>(dialog->currentSheet()) != nullptr;
        dialog->reject();
    });
    fixture.openFromMenu();
    // Exactly one box: a refusal stops at the first broken condition instead of reporting several.
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.first().kind, MessageBoxKalve::Warning);
    QCOMPARE(boxes.requests.first().title, QString());
    QCOMPARE(boxes.requests.first().text, warning);
    QVERIFY(onLanguages);
}

void TestAutoTranslatorDialog::openingFromTheMenuCountsAtOnce()
{
    TranslatorWindow fixture;
    fixture.bench.addText(QStringLiteral("Bonjour"));
    // The expected figures come from running the same check directly on the project. Nothing
    // changes the project between this call and the opening, so the labels must show the same
    // numbers.
    const InfoProcessingCheckTr expected = fixture.bench.check();
    QVERIFY(expected.nbTextsToTranslate > 0);
    QStringList shown;
    QDialogButtonBox::StandardButtons buttons;
    // The labels are copied inside the handler because the dialog is closed there. If the dialog
    // never opened, the list would stay empty and the comparison below would fail.
    onAutoTranslator([&](AutoTranslatorDialog *dialog) {
        shown << value(*dialog, "value_count_messages") << value(*dialog, "value_count_texts")
              << value(*dialog, "value_count_characters") << value(*dialog, "value_service")
              << value(*dialog, "value_cost");
        buttons = dialog->findChild<QDialogButtonBox *>()->standardButtons();
        dialog->reject();
    });
    fixture.openFromMenu();
    QCOMPARE(shown,
             (QStringList{QString::number(expected.nbMessages), QString::number(expected.nbTextsToTranslate),
                          QString::number(expected.nbCharacters), "DeepL", "No rate set"}));
    // Each button does something: there is no help page for a Help button.
    QCOMPARE(buttons, QDialogButtonBox::Ok | QDialogButtonBox::Abort | QDialogButtonBox::Close);
}

void TestAutoTranslatorDialog::launchTranslatesAndRecountsNothing()
{
    TranslatorWindow fixture;
    SmtMultiLangTextItem &text = fixture.bench.addText(QStringLiteral("Bonjour"));
    // Created directly and shown without a modal loop, so the test keeps control and can look at
    // the dialog while the pool works.
    AutoTranslatorDialog dialog(fixture.window.get());
    dialog.show();
    const QString countedBefore = value(dialog, "value_count_texts");
    QVERIFY(countedBefore != QStringLiteral("0"));
    // Edited after the opening count: the launch counts again.
    fixture.bench.addText(QStringLiteral("Au revoir"));
    ScriptedMessageBoxes boxes(QMessageBox::Yes);
    button(dialog, QDialogButtonBox::Ok)->click();
    // One box only: neither text has a German version yet, so the question about texts written by
    // hand does not come up.
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.first().text, QStringLiteral("Are you sure you want to launch translation ?"));
    // The counts shown stay those of the opening until the pool is done.
    QCOMPARE(value(dialog, "value_count_texts"), countedBefore);
    // The wait keeps the event loop turning, which the pool needs to report back. Reaching zero
    // also shows that the text added after the opening was translated, as it would otherwise be
    // counted now.
    QTRY_COMPARE_WITH_TIMEOUT(value(dialog, "value_count_texts"), QStringLiteral("0"), TEST_WAIT_MS);
    // The labels may be refreshed before the pool object is deleted, so a pool that is still there
    // but idle is accepted too.
    QVERIFY(!runningPool(dialog) || !runningPool(dialog)->isBusy());
    QCOMPARE(text.toPlainText(QStringLiteral("de")), QStringLiteral("DE:Bonjour"));

    // The fake service answers with the target code and a colon before the text, as in DE:Bonjour,
    // while its log keeps the header and body of each request for the checks here.
    const QList<FakeTranslationService::Request> sent = fixture.fakeService.requestsTo("/v2/translate");
    QStringList texts;
    for (const FakeTranslationService::Request &request : sent) {
        QCOMPARE(request.authorization, QStringLiteral("DeepL-Auth-Key ") + KEY);
        QCOMPARE(request.body.value("target_lang").toString(), QStringLiteral("DE"));
        // Takes the first text of a request only, so the check below relies on the added text
        // coming first in one of them.
        texts << request.body.value("text").toArray().first().toString();
    }
    QVERIFY(texts.contains(QStringLiteral("Au revoir")));
    // The key reaches no project file.
    QVERIFY(fixture.project()->save());
    // Walks the folder after saving, subfolders included, so that what is searched is the state
    // written once a run has used the key.
    QDirIterator files(fixture.project()->folderPath(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(!file.readAll().contains(KEY.toUtf8()), qPrintable(file.fileName()));
    }
}

void TestAutoTranslatorDialog::launchNeedsAValidKey_data()
{
    // Two warnings separate the causes: the key itself, absent or refused with 403, and a service
    // that gives no usable answer, whether nothing listens or it replies 503.
    const QString refused = QStringLiteral("Api key is not valid !");
    const QString unreachable = QStringLiteral(
        "The translation service cannot be reached: check the connection to the Internet, then try again.");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("warning");
    QTest::newRow("no key: the key is missing") << ""
                                                << "normal" << true << refused;
    QTest::newRow("key refused by the key test (403)") << KEY << "forbidden" << true << refused;
    QTest::newRow("nothing listening: the service cannot be reached")
        << KEY << "normal" << false << unreachable;
    QTest::newRow("the service answering 503: it cannot be reached")
        << KEY << "unavailable" << true << unreachable;
}

void TestAutoTranslatorDialog::launchNeedsAValidKey()
{
    QFETCH(QString, key);
    QFETCH(QString, scenario);
    QFETCH(bool, running);
    QFETCH(QString, warning);
    TranslatorWindow fixture;
    fixture.bench.addText(QStringLiteral("Bonjour"));
    // Replaces the key stored by init, which for the first row means removing it.
    storeKey(key);
    fixture.fakeService.setScenario(scenario);
    // Stopped only now, after the fixture has handed out the address: the plug-in still calls that
    // address and finds nothing listening there.
    if (!running)
        fixture.fakeService.stop();
    AutoTranslatorDialog dialog(fixture.window.get());
    dialog.show();
    ScriptedMessageBoxes boxes(QMessageBox::Yes);
    button(dialog, QDialogButtonBox::Ok)->click();
    // The single box is the warning, so the key is tested before the user is asked to confirm the
    // launch, even though the script would have answered Yes.
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.first().text, warning);
    QVERIFY(!runningPool(dialog));
    QVERIFY(fixture.fakeService.requestsTo("/v2/translate").isEmpty());
}

void TestAutoTranslatorDialog::serviceErrorsChangeNothing_data()
{
    // Each value names a scenario of the fake service. All of them let the key test through and
    // spoil only the translation, since the test expects a pool to have started.
    QTest::addColumn<QString>("scenario");
    QTest::newRow("456 quota") << "quota";
    QTest::newRow("500") << "failure";
    QTest::newRow("not JSON") << "notjson";
    QTest::newRow("wrong count") << "wrongcount";
    QTest::newRow("oversized") << "oversized";
}

void TestAutoTranslatorDialog::serviceErrorsChangeNothing()
{
    QFETCH(QString, scenario);
    TranslatorWindow fixture;
    SmtMultiLangTextItem &text = fixture.bench.addText(QStringLiteral("Bonjour"));
    // Read before the dialog exists. Asking for a missing language must not create it, which the
    // check on contains at the end of the test also covers.
    const QString before = text.toPlainText(QStringLiteral("de"));
    AutoTranslatorDialog dialog(fixture.window.get());
    dialog.show();
    const QString counted = value(dialog, "value_count_texts");
    fixture.fakeService.setScenario(scenario);
    ScriptedMessageBoxes boxes(QMessageBox::Yes);
    button(dialog, QDialogButtonBox::Ok)->click();
    // Needed before the wait: without a pool at this point, waiting for its absence would succeed
    // at once and prove nothing about the error.
    QVERIFY(runningPool(dialog));
    QTRY_VERIFY_WITH_TIMEOUT(!runningPool(dialog), TEST_WAIT_MS);
    QCOMPARE(text.toPlainText(QStringLiteral("de")), before);
    // Neither the counts nor the failed run leave an empty German text behind.
    QVERIFY(!text.contains(QStringLiteral("de")));
    // Offered again.
    QCOMPARE(value(dialog, "value_count_texts"), counted);
}

void TestAutoTranslatorDialog::simulationNeedsNoKeyAndCostsNothing()
{
    TranslatorWindow fixture;
    SmtMultiLangTextItem &text = fixture.bench.addText(QStringLiteral("Bonjour"));
    // Removes the key init stored, so a launch that still asked for one would be refused with a
    // warning box.
    storeKey(QString());
    AutoTranslatorDialog dialog(fixture.window.get());
    dialog.show();
    // The starting point for the same check after the click: switching simulation on reaches the
    // project's settings but must not mark the project as modified.
    QVERIFY(!fixture.project()->isModified());
    dialog.findChild<QCheckBox *>(QStringLiteral("check_simulate"))->setChecked(true);
    QVERIFY(fixture.settings().isSimulateTranslate());
    QVERIFY(!fixture.project()->isModified());
    QCOMPARE(value(dialog, "value_service"), QStringLiteral("This is simulation"));
    QCOMPARE(value(dialog, "value_cost"), QStringLiteral("0.00 EUR"));

    // No is the answer that would stop a launch if a question were asked. The run completes and no
    // box is recorded, so simulation asks for no confirmation.
    ScriptedMessageBoxes boxes(QMessageBox::No);
    button(dialog, QDialogButtonBox::Ok)->click();
    QTRY_COMPARE_WITH_TIMEOUT(value(dialog, "value_count_texts"), QStringLiteral("0"), TEST_WAIT_MS);
    QCOMPARE(boxes.requests.size(), 0);
    QCOMPARE(text.toPlainText(QStringLiteral("de")), QStringLiteral("[de] Bonjour"));
    // Covers requests of every kind, the key test included, and not just translations.
    QVERIFY(fixture.fakeService.requests().isEmpty());
}

void TestAutoTranslatorDialog::launchWithNothingToTranslateStartsAnEmptyPool()
{
    TranslatorWindow fixture;
    // Simulation lets both launches below go ahead without a question or the service.
    fixture.settings().setSimulateTranslate(true);
    AutoTranslatorDialog dialog(fixture.window.get());
    dialog.show();
    // Everything translated once; the next launch has nothing left.
    button(dialog, QDialogButtonBox::Ok)->click();
    QTRY_COMPARE_WITH_TIMEOUT(value(dialog, "value_count_texts"), QStringLiteral("0"), TEST_WAIT_MS);
    // The first pool must be gone before the second click, or the lookup below could find it
    // instead of the new one.
    QTRY_VERIFY_WITH_TIMEOUT(!runningPool(dialog), TEST_WAIT_MS);
    button(dialog, QDialogButtonBox::Ok)->click();
    // Looked up right after the click, before the event loop turns again: an empty pool has
    // nothing to wait for and is removed soon after, as the last check expects.
    TrApiThreadPooler *pool = runningPool(dialog);
    QVERIFY(pool);
    QVERIFY(pool->contexts().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!runningPool(dialog), TEST_WAIT_MS);
}

void TestAutoTranslatorDialog::resetOffersTheLanguageAgain()
{
    // Two targets, so each French text missing in both languages counts twice.
    TranslatorWindow fixture({QStringLiteral("de"), QStringLiteral("en")});
    fixture.settings().setSimulateTranslate(true);
    fixture.bench.addText(QStringLiteral("Bonjour"));
    AutoTranslatorDialog dialog(fixture.window.get());
    dialog.show();
    const QString counted = value(dialog, "value_count_texts");
    button(dialog, QDialogButtonBox::Ok)->click();
    QTRY_COMPARE_WITH_TIMEOUT(value(dialog, "value_count_texts"), QStringLiteral("0"), TEST_WAIT_MS);

    // The reset dialog is modal, so its handler is registered before the button is clicked. Each
    // language box carries its code in a property; only the German one is ticked, and the English
    // translations have to survive.
    onNextModalDialog<ResetTranslationsDialog>([](ResetTranslationsDialog *reset) {
        for (QCheckBox *box : reset->findChildren<QCheckBox *>()) {
            if (box->property("lng_key").toString() == QStringLiteral("de"))
                box->setChecked(true);
        }
        reset->accept();
    });
    // Returns once the reset dialog has been accepted and the counts renewed, so no wait is
    // needed. With one text in two languages, the first count is 2 and this one is 1.
    dialog.findChild<QPushButton *>(QStringLiteral("button_reset_translations"))->click();
    // Only German is offered again: half of what the first count offered.
    QCOMPARE(value(dialog, "value_count_texts").toLongLong() * 2, counted.toLongLong());
}

void TestAutoTranslatorDialog::closingWhileTranslatingCancels()
{
    TranslatorWindow fixture;
    SmtMultiLangTextItem &text = fixture.bench.addText(QStringLiteral("Bonjour"));
    const QString before = text.toPlainText(QStringLiteral("de"));
    fixture.fakeService.setScenario(QStringLiteral("slow"));
    // Held by pointer so that the test can destroy the dialog in the middle of a run and then look
    // at what is left.
    auto dialog = std::make_unique<AutoTranslatorDialog>(fixture.window.get());
    dialog->show();
    ScriptedMessageBoxes boxes(QMessageBox::Yes);
    button(*dialog, QDialogButtonBox::Ok)->click();
    // Waits until the service has received a translation request, so that closing interrupts a job
    // in progress and not one still queued.
    QTRY_VERIFY_WITH_TIMEOUT(!fixture.fakeService.requestsTo("/v2/translate").isEmpty(), TEST_WAIT_MS);
    QVERIFY(runningPool(*dialog)->isBusy());
    QVERIFY(!button(*dialog, QDialogButtonBox::Ok)->isEnabled());
    QVERIFY(button(*dialog, QDialogButtonBox::Abort)->isEnabled());
    // Closing is accepted during a run and hides the dialog at once; the pool is still its child
    // and is dealt with when the dialog is destroyed.
    button(*dialog, QDialogButtonBox::Close)->click();
    QVERIFY(!dialog->isVisible());
    // Destroying the dialog waits for the pool's threads, which stop at once,
    // without the answer that comes a minute later.
    dialog.reset();
    // Zero shows that the slow reply was never delivered, so the destructor did not sit through
    // it; the German text is therefore still the one read at the start.
    QCOMPARE(fixture.fakeService.slowAnswers(), 0);
    QCOMPARE(text.toPlainText(QStringLiteral("de")), before);
}

void TestAutoTranslatorDialog::textsWrittenByHandAreReplacedOnlyOnceAgreed_data()
{
    QTest::addColumn<bool>("agree");
    QTest::newRow("the question's default: kept, and counted as kept") << false;
    QTest::newRow("agreed: replaced") << true;
}

void TestAutoTranslatorDialog::textsWrittenByHandAreReplacedOnlyOnceAgreed()
{
    QFETCH(bool, agree);
    TranslatorWindow fixture;
    const QString de = QStringLiteral("de");
    // Two German texts the user typed, and one never translated.
    SmtMultiLangTextItem &morning = fixture.bench.addText(QStringLiteral("Bonjour"));
    morning.setPlainText(de, QStringLiteral("Guten Morgen"));
    SmtMultiLangTextItem &evening = fixture.bench.addText(QStringLiteral("Bonsoir"));
    evening.setPlainText(de, QStringLiteral("Guten Abend"));
    SmtMultiLangTextItem &farewell = fixture.bench.addText(QStringLiteral("Au revoir"));
    AutoTranslatorDialog dialog(fixture.window.get());
    dialog.show();
    // The counts and the cost leave out what the run keeps by default.
    QCOMPARE(value(dialog, "value_count_texts"), QStringLiteral("1"));
    // Nine characters, the space included: only the text that was never translated is counted, not
    // the two with a German version.
    QCOMPARE(value(dialog, "value_count_characters"), QString::number(QStringLiteral("Au revoir").size()));

    // The launch question gets Yes. The hook runs as a box is shown and changes the answer before
    // it is taken, so the second question gets either Yes or whatever button the dialog itself
    // proposes.
    ScriptedMessageBoxes boxes;
    boxes.answers = {QMessageBox::Yes};
    boxes.whenShown = [&](const MessageBoxKalve::Request &request) {
        if (request.text.contains(QLatin1String("written by hand")))
            boxes.answers = {agree ? QMessageBox::Yes : request.defaultButton};
    };
    button(dialog, QDialogButtonBox::Ok)->click();
    QTRY_VERIFY_WITH_TIMEOUT(!runningPool(dialog), TEST_WAIT_MS);

    // The launch confirmation comes first and the question about texts written by hand second,
    // which is why the last request is examined.
    QCOMPARE(boxes.requests.size(), 2);
    const MessageBoxKalve::Request question = boxes.requests.last();
    QCOMPARE(question.kind, MessageBoxKalve::Question);
    QCOMPARE(question.defaultButton, QMessageBox::No);
    // Two, for the morning and evening texts; the third has no German version and is translated
    // whatever the answer.
    QVERIFY2(
        question.text.startsWith(QLatin1String("2 texts to translate hold a translation written by hand")),
        qPrintable(question.text));
    QCOMPARE(farewell.toPlainText(de), QStringLiteral("DE:Au revoir"));
    QCOMPARE(morning.toPlainText(de), agree ? QStringLiteral("DE:Bonjour") : QStringLiteral("Guten Morgen"));
    QCOMPARE(evening.toPlainText(de), agree ? QStringLiteral("DE:Bonsoir") : QStringLiteral("Guten Abend"));
    // Gathers all texts of all requests, since kept texts must not even be sent to the service,
    // beyond being left unchanged in the project.
    QStringList sent;
    for (const FakeTranslationService::Request &request : fixture.fakeService.requestsTo("/v2/translate")) {
        for (const QJsonValue &text : request.body.value("text").toArray())
            sent << text.toString();
    }
    QCOMPARE(sent.contains(QStringLiteral("Bonjour")), agree);
    QCOMPARE(sent.contains(QStringLiteral("Bonsoir")), agree);
    // Kept texts are counted as kept, and left out of the next count too.
    QCOMPARE(value(dialog, "value_progress"),
             agree ? QString() : QStringLiteral("2 texts written by hand were kept"));
    QCOMPARE(value(dialog, "value_count_texts"), QStringLiteral("0"));
}

// The tester's case, as a user meets it: a text translated by the service,
// corrected in the site-texts tool and then given a new source there, is
// kept by the next run, counted in its question and not in the counts.
void TestAutoTranslatorDialog::aTranslationCorrectedByHandIsKeptWhenItsSourceChanges()
{
    TranslatorWindow fixture;
    const QString de = QStringLiteral("de");
    SmtMultiLangTextItem &text = fixture.bench.addText(QStringLiteral("Bonjour"));
    {
        // The inner scope destroys this dialog before the site-texts tool opens. Both waits
        // matter: the first sees the translation arrive, the second sees the pool gone, so nothing
        // is running when the scope ends.
        AutoTranslatorDialog dialog(fixture.window.get());
        dialog.show();
        ScriptedMessageBoxes boxes(QMessageBox::Yes);
        button(dialog, QDialogButtonBox::Ok)->click();
        QTRY_COMPARE_WITH_TIMEOUT(text.toPlainText(de), QStringLiteral("DE:Bonjour"), TEST_WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(!runningPool(dialog), TEST_WAIT_MS);
        QCOMPARE(value(dialog, "value_count_texts"), QStringLiteral("0"));
    }

    // The tool takes its two languages from the application settings, so they are set before it
    // opens: French is then the source side of a row and German the target side.
    AppSettings::instance()->translationMessageToolSettings().setSourceLanguage(QStringLiteral("fr"));
    AppSettings::instance()->translationMessageToolSettings().setTargetLanguage(de);
    bool accepted = false;
    onNextModalDialog<MessageManagerDialog>(
        [&](MessageManagerDialog *tool) {
            // The texts are listed on opening.
            ItemResultMessageTranslation *row = nullptr;
            // The assignment inside the condition is intended: the lookup is repeated until the
            // row is listed, and the last result stays in row for the steps below.
            QTRY_VERIFY_WITH_TIMEOUT(
                row = SiteTextsRows::withSource(tool->resultsPanel(), QStringLiteral("Bonjour")),
                TEST_WAIT_MS);
            // The German is corrected before the source, the order the scenario is about. Each
            // click opens the editor on that side, which the typing helper then fills. The row is
            // kept by pointer, so changing the source it was found by does no harm.
            SiteTextsRows::clickSide(row, row->targetView());
            SiteTextsRows::typeInEditor(row, QStringLiteral("Guten Tag"));
            SiteTextsRows::clickSide(row, row->sourceView());
            SiteTextsRows::typeInEditor(row, QStringLiteral("Bonjour tout le monde"));
            tool->accept();
            // Noted here because the tool belongs to showDialog and is not used once that call
            // returns.
            accepted = tool->result() == QDialog::Accepted;
        },
        OtherModalDialogs::WaitPast);
    MessageManagerDialog::showDialog(fixture.window.get());
    QVERIFY(accepted);
    // Both edits must have reached the project before the second run, or that run would be
    // checking something else.
    QCOMPARE(text.toPlainText(QStringLiteral("fr")), QStringLiteral("Bonjour tout le monde"));
    QCOMPARE(text.toPlainText(de), QStringLiteral("Guten Tag"));

    AutoTranslatorDialog dialog(fixture.window.get());
    dialog.show();
    // The text is still seen as a message, yet nothing is offered for translation: it is held
    // back, not overlooked.
    QVERIFY(value(dialog, "value_count_messages").toInt() > 0);
    QCOMPARE(value(dialog, "value_count_texts"), QStringLiteral("0"));
    QCOMPARE(value(dialog, "value_count_characters"), QStringLiteral("0"));
    ScriptedMessageBoxes boxes(QMessageBox::Yes);
    // Yes confirms the launch; only the question about texts written by hand is answered with its
    // default button. Testing the kind as well keeps other boxes that mention such texts on Yes.
    boxes.whenShown = [&](const MessageBoxKalve::Request &request) {
        if (request.kind == MessageBoxKalve::Question &&
            request.text.contains(QLatin1String("written by hand")))
            boxes.answers = {request.defaultButton};
    };
    // The first run has already sent requests, so the check below compares with this number
    // instead of expecting an empty log.
    const int sentBefore = fixture.fakeService.requestsTo("/v2/translate").size();
    button(dialog, QDialogButtonBox::Ok)->click();
    QTRY_VERIFY_WITH_TIMEOUT(!runningPool(dialog), TEST_WAIT_MS);
    QCOMPARE(boxes.requests.size(), 2);
    QVERIFY2(boxes.requests.last().text.startsWith(
                 QLatin1String("1 texts to translate hold a translation written by hand")),
             qPrintable(boxes.requests.last().text));
    QCOMPARE(boxes.requests.last().defaultButton, QMessageBox::No);
    QCOMPARE(text.toPlainText(de), QStringLiteral("Guten Tag"));
    QCOMPARE(fixture.fakeService.requestsTo("/v2/translate").size(), sentBefore);
    // The run had nothing to send, but the text it left alone is still reported to the user.
    QCOMPARE(value(dialog, "value_progress"), QStringLiteral("1 texts written by hand were kept"));
}

// The moc output is included after this line because the class with Q_OBJECT is declared in this
// source file and not in a header.
EDITOR_TEST_MAIN(TestAutoTranslatorDialog)
#include "tst_autotranslatordialog.moc"
