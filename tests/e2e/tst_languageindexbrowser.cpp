/*
 * Publishes one project twice, with its two languages in either order, and checks what the two
 * sites and the editor make of them. All editing and both publications happen once, in
 * initTestCase, which leaves the site paths in mSites and the selector's labels in
 * mSelectorLabels; the test functions only read these. The steps there depend on their order: the
 * labels and the first site are taken before the languages are swapped.
 */
#include "EditorTestMain.h"
#include "LanguagesSheetDriver.h"
#include "PageScript.h"
#include "Project/ProjectData.h"
#include "Project/ProjectProxyGlobal.h"
#include "ProjectGui/Languages/LanguageSelectorWidget.h"
#include "ProjectTestHelpers.h"
#include "SettingsProject/LangItemDialog.h"
#include "SettingsProject/MultiLangTableWidget.h"
#include "WebSynchronization/WebSynchroWorkerDialog.h"

#include <QComboBox>
#include <QPushButton>
#include <QUrl>

using namespace LanguagesSheetDriver;

namespace {

// The orders of the two languages the sites are published in.
enum class Order { ItalianFirst, EnglishFirst };

} // namespace

// QTest::addColumn and QFETCH need the enum as a metatype. The macro specialises a Qt template, so
// it stands at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Order)

// A new project whose first language, French, the user turned into Italian
// in the languages sheet ("change Language"), published as the tool bar
// publishes it, once with Italian first and once with English first: the
// root index of each site sends a browser to the site of its language, and
// names each language as the settings do; so does the editor.
class TestLanguageIndexBrowser : public QObject
{
    Q_OBJECT

    ScopedHome mHome;
    QTemporaryDir mProjectDir;
    // Paths as publish() returned them; an empty one means the publication failed.
    QMap<Order, QString> mSites;
    // Taken while Italian was still first, so they keep that order although the project ends with
    // English first.
    QStringList mSelectorLabels;

    // Asked of the proxy at each call and used without a null check, so the helpers need the
    // project to be open.
    static Project *project() { return ProjectProxyGlobal::currentProject(); }
    // Publishes the open project into a new local folder; its site.
    QString publish(QTemporaryDir &folder);

private slots:
    void initTestCase();
    void cleanupTestCase();
    void indexSendsEachBrowserToItsLanguage_data();
    void indexSendsEachBrowserToItsLanguage();
    void indexAndEditorNameTheLanguagesAsTheSettingsDo();

private:
    // Members, not locals of initTestCase: a QTemporaryDir deletes its folder when destroyed, and
    // the test functions read the sites later.
    QTemporaryDir mItalianFirst;
    QTemporaryDir mEnglishFirst;
};

// Returns an empty string on failure, after a warning with the dialog's message, so that callers
// check with isEmpty(). The target folder is written into the project's own settings, and each
// call replaces the one before.
QString TestLanguageIndexBrowser::publish(QTemporaryDir &folder)
{
    ProjectPublicationSettings &publication = project()->projectData().publicationSettings();
    publication.setTypePublication(2);
    publication.localSettings().setLocalFolder(folder.path());
    InfoProcessingWebSynchro infos;
    // The same number is passed to generationFolderPath() below; the two must stay alike for the
    // returned path to be that of this publication.
    infos.generationType = 3;
    WebSynchroWorkerDialog dialog;
    dialog.setInfos(infos);
    // An accepted dialog is not enough: the worker must report success as well.
    if (dialog.exec() != QDialog::Accepted || !dialog.isSuccess()) {
        qWarning("publication failed: %s", qUtf8Printable(dialog.errorMessage()));
        return QString();
    }
    return project()->generationFolderPath(3);
}

// A failed check here makes Qt Test skip the test functions, so they can count on both sites being
// there.
void TestLanguageIndexBrowser::initTestCase()
{
    QString error;
    QVERIFY2(ProjectProxyGlobal::instance()->openProject(nullptr, InfoProcessingProjectInit(),
                                                         projectFolder(mProjectDir), &error),
             qPrintable(error));
    // The sheet steps below select the language by this code.
    QCOMPARE(project()->langSettings().entries().first().code(), QStringLiteral("fr"));

    // Multilingual, and the first language changed into Italian.
    runSheet(
        [](SettingsProjectDialog *, MultiLangProjectSheet *sheet) {
            checkBox(sheet, "Enabled multilang")->setChecked(true);
            sheet->findChild<MultiLangTableWidget *>()->selectCode("fr");
            // Set up before Edit is clicked, because the handler has to be waiting when the dialog
            // appears. The language choice is prepared in the same way before its button is
            // clicked.
            onNextModalDialog<LangItemDialog>([](LangItemDialog *item) {
                chooseLanguages({"it"});
                // The button is found by its visible text. Should that text change, nothing is
                // clicked and the isoCode check below fails.
                for (QPushButton *button : item->findChildren<QPushButton *>()) {
                    if (button->text() == "change Language")
                        button->click();
                }
                item->accept();
            });
            listButton(sheet, ViewButtonBox::Edit)->click();
        },
        true);
    const ProjectLangSettingsEntry changed = project()->langSettings().entries().first();
    // Only the ISO code changes; the entry's code stays "fr". That is why the second visit to the
    // sheet still selects "fr" to move Italian.
    QCOMPARE(changed.code(), QStringLiteral("fr"));
    QCOMPARE(changed.isoCode(), QStringLiteral("it"));
    LanguageSelectorWidget selector(nullptr);
    selector.refresh();
    for (int i = 0; i < selector.comboBox()->count(); ++i)
        mSelectorLabels << selector.comboBox()->itemText(i);
    mSites.insert(Order::ItalianFirst, publish(mItalianFirst));
    QVERIFY(!mSites.value(Order::ItalianFirst).isEmpty());

    // English first.
    runSheet(
        [](SettingsProjectDialog *, MultiLangProjectSheet *sheet) {
            sheet->findChild<MultiLangTableWidget *>()->selectCode("fr");
            // One step down turns it, en into en, it, which the check on activeIsoCodes()
            // confirms.
            listButton(sheet, ViewButtonBox::Down)->click();
        },
        true);
    QCOMPARE(project()->langSettings().activeIsoCodes(), (QStringList{"en", "it"}));
    mSites.insert(Order::EnglishFirst, publish(mEnglishFirst));
    QVERIFY(!mSites.value(Order::EnglishFirst).isEmpty());
}

void TestLanguageIndexBrowser::cleanupTestCase()
{
    ProjectProxyGlobal::instance()->closeProject();
}

// Two orders by four browsers give eight rows. The it-IT and en-US rows expect the same page in
// both orders, while fr-FR and de-DE follow the first language. The fr-FR rows also show that the
// entry's leftover code "fr" plays no part: with Italian first, that browser must reach
// /it/index.html.
void TestLanguageIndexBrowser::indexSendsEachBrowserToItsLanguage_data()
{
    QTest::addColumn<Order>("order");
    QTest::addColumn<QString>("browser");
    QTest::addColumn<QString>("reached");
    for (const Order order : {Order::ItalianFirst, Order::EnglishFirst}) {
        const char *name = order == Order::ItalianFirst ? "Italian first" : "English first";
        const QString first = order == Order::ItalianFirst ? "/it/index.html" : "/en/index.html";
        QTest::addRow("%s, it-IT: the Italian site", name) << order << "it-IT"
                                                           << "/it/index.html";
        QTest::addRow("%s, en-US: the English site", name) << order << "en-US"
                                                           << "/en/index.html";
        QTest::addRow("%s, fr-FR: no French site, the first language", name) << order << "fr-FR" << first;
        QTest::addRow("%s, de-DE: no German site, the first language", name) << order << "de-DE" << first;
    }
}

void TestLanguageIndexBrowser::indexSendsEachBrowserToItsLanguage()
{
    QFETCH(Order, order);
    QFETCH(QString, browser);
    QFETCH(QString, reached);
    const QString site = mSites.value(order);
    // The file name is appended directly, so the stored path has to end with a slash.
    QVERIFY2(QFileInfo::exists(site + "index.html"), qPrintable(site));
    // The index is opened as a local file, with no web server. The script receives the expected
    // page first, then the browser's language, and reports a mismatch through run.failure.
    const PageScriptRun run =
        runPageScript(QStringLiteral(E2E_NODE_MODULES), QFINDTESTDATA("language_redirect.js"),
                      QUrl::fromLocalFile(site + "index.html").toString(), {reached, browser});
    QVERIFY2(run.failure.isEmpty(), qPrintable(run.failure));
}

void TestLanguageIndexBrowser::indexAndEditorNameTheLanguagesAsTheSettingsDo()
{
    const QString site = mSites.value(Order::EnglishFirst);
    const QString index = QString::fromUtf8(fileContent(site + "index.html"));
    QVERIFY2(index.contains("<a href=\"en/index.html\">English ( en/index.html )</a>"), qPrintable(index));
    QVERIFY2(index.contains("<a href=\"it/index.html\">Italian ( it/index.html )</a>"), qPrintable(index));
    // The code the index offers is the one the pages declare.
    QVERIFY(fileContent(site + "it/index.html").contains("<html lang=\"it\">"));
    // Compared with the order at the time of the snapshot, not with the English-first site read
    // above.
    QCOMPARE(mSelectorLabels, (QStringList{"Italian", "English"}));
}

EDITOR_TEST_MAIN(TestLanguageIndexBrowser)
#include "tst_languageindexbrowser.moc"
