/*
 * Carries one translation correction from the editor's dialog to a browser. addLinkedText puts a
 * bilingual text with a link on the home page, and a callback registered before the dialog opens
 * lets correctTheTranslation drive the search, the click and the editing while the dialog runs.
 * The outcome comes back through a flag captured by reference. The same project is then published,
 * and a script inspects its English home page and returns JSON.
 */
#include "AdvPlainTextEdit.h"
#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "EditorTestMain.h"
#include "LinkModel/EntityLink.h"
#include "LinkModel/EntityUrl_www.h"
#include "NextModalDialog.h"
#include "Project/AppSettings.h"
#include "Project/Page.h"
#include "Project/ProjectProxyGlobal.h"
#include "PublishedHomePage.h"
#include "SearchLineEdit.h"
#include "TranslationMessageTool/Gui/ItemResultMessageTranslation.h"
#include "TranslationMessageTool/Gui/MessageManagerDialog.h"
#include "TranslationMessageTool/Gui/PanelResultsTranslationMessage.h"
#include "TranslationMessageTool/Gui/SmtTranslationMessageWidget.h"

#include <QJsonArray>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

const QString EN = QStringLiteral("en");
const QString LINK_ADDRESS = QStringLiteral("https://example.org/kept");

// A smart text of the home page, French and English, both with a link to
// the address, marked "probe-edited" on the published page.
void addLinkedText(Project *project)
{
    EntityLink link;
    link.setType(LINK_URL);
    auto *target = new EntityUrl_www();
    target->setUrl(LINK_ADDRESS);
    link.setTarget(target);
    auto *component = new DataItemSmartText();
    component->extraHtml().devOptions().setEnabled(true);
    component->extraHtml().devOptions().setCssClass(QStringLiteral("probe-edited"));
    component->textContainer().forceOneBlock();
    SmtMultiLangTextItem &text = component->textContainer().block(0).datas();
    // The data-link attribute is an index into the list of serialised links passed beside the
    // HTML; with a single link the anchor carries 0. Each language gets its own copy of that list.
    text[QStringLiteral("fr")].setHtml(QStringLiteral("<p>Bonjour <a data-link=\"0\">le lien</a></p>"),
                                       {link.toString().toUtf8()});
    text[EN].setHtml(QStringLiteral("<p>Hullo <a data-link=\"0\">the link</a></p>"),
                     {link.toString().toUtf8()});
    project->homePage()->pageData()->items().append(component);
    project->homePage()->setModified();
}

// In the open tool: finds the text by a French word, replaces the
// misspelt English word in the target editor and types markup after the
// text, then accepts.
void correctTheTranslation(MessageManagerDialog *dialog)
{
    // Lower-case input must still find Bonjour, and exactly one row may remain, since the first
    // row is the one edited. A failed check in this function returns from it alone, leaving the
    // dialog for the caller's callback to close.
    dialog->findChild<SearchLineEdit *>(QStringLiteral("edit_search"))->setText(QStringLiteral("bonjour"));
    QTRY_COMPARE_WITH_TIMEOUT(dialog->resultsPanel()->rows().size(), 1, TEST_WAIT_MS);
    ItemResultMessageTranslation *row = dialog->resultsPanel()->rows().first();
    QPlainTextEdit *view = row->targetView();
    // The click point comes from the view's geometry, so the row has to be laid out first; before
    // that the point could fall elsewhere.
    QTRY_VERIFY_WITH_TIMEOUT(
        view->isVisible() && view->geometry().top() > row->headerLabel()->geometry().top(), TEST_WAIT_MS);
    QTest::mouseClick(row, Qt::LeftButton, {}, view->geometry().center());
    QVERIFY(row->editor());
    AdvPlainTextEdit *edit = row->editor()->textEdit();
    QTextCursor word = edit->document()->find(QStringLiteral("Hullo"));
    QVERIFY(!word.isNull());
    edit->setTextCursor(word);
    // find() left the word selected, so inserting replaces it. The fresh cursor below starts at
    // the beginning of the document, hence its move to the end.
    edit->insertPlainText(QStringLiteral("Good morning"));
    QTextCursor end(edit->document());
    end.movePosition(QTextCursor::End);
    edit->setTextCursor(end);
    edit->insertPlainText(QStringLiteral(" <script>alert(1)</script>"));
    dialog->accept();
}

} // namespace

// A translation corrected in the site-texts tool, opened as the Tools menu
// opens it, then published locally and loaded in headless Chromium: the page
// shows the corrected text with its link, and the markup typed into the
// editor as text that never runs.
class TestSiteTextsBrowser : public QObject
{
    Q_OBJECT

    ScopedHome mHome;
    QTemporaryDir mSettingsDir;
    QTemporaryDir mProjectDir;
    QTemporaryDir mLocal;
    // Declared after the temporary folders so that it is destroyed before they are removed.
    std::unique_ptr<Project> mProject;

private slots:
    void theCorrectedTextIsPublished();
};

void TestSiteTextsBrowser::theCorrectedTextIsPublished()
{
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    UserApplicationSettings::setSettingsFolder(mSettingsDir.path());
    QVERIFY(AppSettings::instance());
    AppSettings::instance()->translationMessageToolSettings().setSourceLanguage(QStringLiteral("fr"));
    AppSettings::instance()->translationMessageToolSettings().setTargetLanguage(EN);
    mProject =
        openForLocalPublication(QFINDTESTDATA("../data/projects/e2e_site"), mProjectDir, mLocal.path());
    QVERIFY(mProject);
    Project *project = mProject.get();
    addLinkedText(project);
    ProjectProxyGlobal::instance()->setCurrentProject(project);

    bool corrected = false;
    onNextModalDialog<MessageManagerDialog>(
        [&corrected](MessageManagerDialog *dialog) {
            correctTheTranslation(dialog);
            corrected = dialog->result() == QDialog::Accepted;
            // The dialog is still open here when a check in the helper failed. Rejecting it lets
            // showDialog return, and the flag stays false, so the test fails below instead of
            // hanging.
            if (dialog->isVisible())
                dialog->reject();
        },
        OtherModalDialogs::WaitPast);
    MessageManagerDialog::showDialog(nullptr);
    // Cleared before the flag is checked, because a failing QVERIFY leaves the function at once
    // and the proxy would keep the pointer.
    ProjectProxyGlobal::instance()->setCurrentProject(nullptr);
    QVERIFY(corrected);

    const PageScriptRun run = runOnPublishedHomePage(project, EN, QStringLiteral(E2E_NODE_MODULES),
                                                     QFINDTESTDATA("translated_page.js"));
    QVERIFY2(run.failure.isEmpty(), qPrintable(run.failure));
    const QJsonObject result = run.result;
    QCOMPARE(result.value("problems").toArray(), QJsonArray());
    QCOMPARE(result.value("dialogs").toInt(), 0);
    QCOMPARE(result.value("injected").toObject().value("scripts").toInt(), 0);
    const QJsonObject probe = result.value("probes").toObject().value("edited").toObject();
    // Whitespace is collapsed first, so line breaks in the HTML do not matter; the new word, the
    // untouched link text and the typed tags must follow in that order.
    QCOMPARE(probe.value("text").toString().simplified(),
             QStringLiteral("Good morning the link <script>alert(1)</script>"));
    QCOMPARE(probe.value("links").toArray(), QJsonArray{LINK_ADDRESS});
}

EDITOR_TEST_MAIN(TestSiteTextsBrowser)
#include "tst_sitetextsbrowser.moc"
