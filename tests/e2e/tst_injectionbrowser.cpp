#include "ComponentItems/ClassicComponents/Text/DataItemText.h"
#include "ComponentItems/ClassicComponents/Text/TextEditorWrapping/TextComponentEditor.h"
#include "ComponentItems/ClassicComponents/Text/TextEditorWrapping/TextEditorGuiManager.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/PageItemContent.h"
#include "EditorPixel/Scene.h"
#include "EditorTestMain.h"
#include "FileUtils.h"
#include "GeneralGui/MainWindow.h"
#include "LocalPublicationFixture.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "PageScript.h"
#include "PastedHtml.h"
#include "PhpServer.h"
#include "Project/AppSettings.h"
#include "Project/Page.h"
#include "Project/ProjectProxyGlobal.h"
#include "SmtHtmlSanitizer.h"
#include "TestSettings.h"
#include "WebSynchronization/GenerationPage/GenerationPageLangContext.h"
#include "WebSynchronization/GenerationPage/PageFileLocation.h"
#include "WebSynchronization/SynchronizationProjectContext.h"
#include "WebView/GraphicsWebView.h"

#include <QAction>
#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeData>
#include <QWebFrame>

namespace {

const QString LANG = QStringLiteral("fr");
// The page of the fixture project replaced by the received one, and its texts.
const QString ABOUT_PAGE = QStringLiteral("46bf9734d3c9481e9a08c40057c0c02b");
const QString HOSTILE_TEXT = QStringLiteral("c0ffee00000000000000000000000001");
const QString PASTE_TARGET = QStringLiteral("c0ffee00000000000000000000000002");

// In a page of Qt WebKit (whose scripts know no later JavaScript): sets off
// what a user's pointer would, then tells whether an injected script ran
// and names the event handler attributes of the page.
const char *const ACT_AND_INSPECT =
    "(function(doc){var all=doc.querySelectorAll('body *'),handlers=[],i,j,t,"
    "types=['mouseover','mouseenter','mousemove','mousedown','mouseup','click'];"
    "for(i=0;i<all.length;++i){for(j=0;j<types.length;++j){"
    "if(types[j]==='click'&&all[i].tagName==='A')continue;"
    "var e=doc.createEvent('MouseEvents');"
    "e.initMouseEvent(types[j],true,true,doc.defaultView,0,0,0,0,0,false,false,false,false,0,null);"
    "all[i].dispatchEvent(e);}}"
    "all=doc.querySelectorAll('*');for(i=0;i<all.length;++i){for(j=0;j<all[i].attributes.length;++j){"
    "t=all[i].attributes[j].name.toLowerCase();if(t.indexOf('on')===0)handlers.push(all[i].tagName+' '+t);}}"
    "var fixed=0;all=doc.querySelectorAll('body *');for(i=0;i<all.length;++i){"
    "var s=doc.defaultView.getComputedStyle(all[i],null);"
    "if(s.position==='fixed'||s.zIndex!=='auto')++fixed;}"
    "return "
    "JSON.stringify({injected:window.trvoInjected===undefined&&doc.defaultView.trvoInjected===undefined"
    "?null:String(window.trvoInjected||doc.defaultView.trvoInjected),handlers:handlers,fixed:fixed});})(%1)";

bool isLoading(GraphicsWebView *view)
{
    return view->pageAction(QWebPage::Stop)->isEnabled();
}

QJsonObject inspectInWebKit(const QVariant &json)
{
    return QJsonDocument::fromJson(json.toString().toUtf8()).object();
}

} // namespace

// A received project (tests/data/documents/hostile_texts_page.xml in place of
// a page of the end-to-end site) whose classic text holds scripts, event
// handlers, a script link, an outside picture and a fixed-position span,
// and whose animation name would break out of its class attribute; and
// clipboard HTML from a web page with fixed-position styles, outside
// pictures and form fields (tests/data/paste). The project is opened in the
// editor's window, the HTML pasted into a text there, the site published to
// a local folder: in the editor's views, in Qt WebKit and in headless
// Chromium, and on the published page in Chromium, no injected script or
// handler runs, no outside request is made and nothing leaves its text.
class TestInjectionBrowser : public QObject
{
    Q_OBJECT

    ScopedHome mHome;
    QTemporaryDir mConfig;
    QTemporaryDir mReceived;
    QTemporaryDir mProjectDir;
    QTemporaryDir mLocal;
    QTemporaryDir mFiles;
    std::unique_ptr<Project> mProject;
    std::unique_ptr<TestSettings> mSettings;
    std::unique_ptr<MainWindow> mWindow;

    PageItem *itemOf(const QString &uid) const
    {
        return dynamic_cast<PageItem *>(GuiObjectHandler::instance()->editorScene()->findItemByUid(uid));
    }

    // What the page script found on the page.
    QJsonObject inChromium(const QString &url)
    {
        const PageScriptRun run =
            runPageScript(QStringLiteral(E2E_NODE_MODULES), QFINDTESTDATA("injection_page.js"), url, {});
        if (!run.failure.isEmpty())
            qWarning("%s", qPrintable(run.failure));
        return run.result;
    }

    static void verifyNothingInjected(const QJsonObject &page, const QStringList &shownTexts)
    {
        const QByteArray report = QJsonDocument(page).toJson();
        QVERIFY2(!page.isEmpty(), "the page script failed");
        QVERIFY2(page.value("injected").isNull(), report.constData());
        QVERIFY2(page.value("handlers").toArray().isEmpty(), report.constData());
        QVERIFY2(page.value("outside").toArray().isEmpty(), report.constData());
        QCOMPARE(page.value("scriptLinks").toInt(), 0);
        QString texts;
        for (const QJsonValue &zone : page.value("texts").toArray()) {
            QCOMPARE(zone.toObject().value("fixed").toInt(), 0);
            QCOMPARE(zone.toObject().value("embedded").toInt(), 0);
            texts += zone.toObject().value("text").toString();
        }
        for (const QString &shown : shownTexts)
            QVERIFY2(texts.contains(shown), report.constData());
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void editorViewRunsNoInjectedScript();
    void pasteKeepsTheTextAndItsFormatsOnly();
    void publishedPageRunsNoInjectedScript();
};

void TestInjectionBrowser::initTestCase()
{
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    QVERIFY(FileUtils::copyDir(QFINDTESTDATA("../data/projects/e2e_site"), mReceived.path()));
    const QString page = mReceived.filePath(QStringLiteral("pages/%1.xml").arg(ABOUT_PAGE));
    QVERIFY(QFile::remove(page));
    QVERIFY(QFile::copy(QFINDTESTDATA("../data/documents/hostile_texts_page.xml"), page));
    mProject = openForLocalPublication(mReceived.path(), mProjectDir, mLocal.path());
    QVERIFY(mProject);

    // Opened in the editor's window, on the received page.
    mSettings = std::make_unique<TestSettings>(mConfig.path());
    mWindow = std::make_unique<MainWindow>();
    mWindow->show();
    ProjectProxyGlobal::instance()->setCurrentProject(mProject.get());
    emit mProject->loaded();
    BasePage *about = nullptr;
    for (Page *candidate : mProject->pages()) {
        if (candidate->uid() == ABOUT_PAGE)
            about = candidate;
    }
    QVERIFY(about);
    ManagerCurrentPage::instance()->changeCurrentPage(about);
    QVERIFY(itemOf(HOSTILE_TEXT));
    QVERIFY(itemOf(PASTE_TARGET));
}

void TestInjectionBrowser::cleanupTestCase()
{
    TextEditorGuiManager::instance()->saveAndClose();
    mWindow.reset();
    ManagerCurrentPage::instance()->setCurrentPagePointer(nullptr);
    ProjectProxyGlobal::instance()->setCurrentProject(nullptr);
}

// The component's view of the received text, as the editor loaded it: its
// page in headless Chromium, then the view itself once the editor's
// scripts have started in it.
void TestInjectionBrowser::editorViewRunsNoInjectedScript()
{
    GraphicsWebView *view = itemOf(HOSTILE_TEXT)->contentItem()->webView();
    QTRY_VERIFY_WITH_TIMEOUT(!isLoading(view), 30000);
    QVERIFY(!view->scriptsStarted());
    const QString shown = view->page()->mainFrame()->toHtml();
    const QString path = mFiles.filePath(QStringLiteral("editor_view.html"));
    QVERIFY(FileUtils::writeFileContent(path, shown.toUtf8()));
    verifyNothingInjected(inChromium(QUrl::fromLocalFile(path).toString()), {QStringLiteral("Welcome")});

    const QJsonObject inWebKit = inspectInWebKit(
        view->runScript(QString::fromLatin1(ACT_AND_INSPECT).arg(QStringLiteral("document"))));
    QVERIFY(view->scriptsStarted());
    QVERIFY2(inWebKit.value("injected").isNull(), QJsonDocument(inWebKit).toJson().constData());
    QVERIFY2(inWebKit.value("handlers").toArray().isEmpty(), QJsonDocument(inWebKit).toJson().constData());
}

// The web page's HTML pasted with the paste key into the other text: the
// text, its lists and its text formats come in; no position, layer order,
// outside address, form field, picture or script. What the editor stores
// is the same.
void TestInjectionBrowser::pasteKeepsTheTextAndItsFormatsOnly()
{
    TextEditorGuiManager *manager = TextEditorGuiManager::instance();
    TextComponentEditor *editor = manager->editor();
    QSignalSpy ready(editor, &WebViewEditor::tmceInit);
    manager->setItemUid(PASTE_TARGET);
    manager->startEdition();
    QVERIFY(manager->isEditing());
    QVERIFY(ready.count() > 0 || ready.wait(30000));
    const QString fragment = readPastedHtml(QFINDTESTDATA("../data/paste/web_fragment.html"));
    QVERIFY(!fragment.isEmpty());
    auto *data = new QMimeData;
    data->setHtml(fragment);
    data->setText(SmtHtmlSanitizer().plainText(fragment));
    QApplication::clipboard()->setMimeData(data);
    QApplication::setActiveWindow(editor->window());
    editor->setFocus();

    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);

    QTRY_VERIFY_WITH_TIMEOUT(editor->toHTML().contains(QLatin1String("Spring walks along the river")), 30000);
    const QString edited = editor->toHTML();
    for (const char *gone : {"position",  "z-index",   "url(",    "top:",   "<img",    "<input",
                             "<textarea", "<select",   "<button", "<form",  "<iframe", "<svg",
                             "<script",   "onclick",   "onerror", "onload", "onfocus", "outside.invalid",
                             "MsoNormal", "Your note", "Saturday"})
        QVERIFY2(!edited.contains(QLatin1String(gone)), qPrintable(QLatin1String(gone) + edited));
    for (const char *kept : {"<h2", "<ul>", "<li", "Water &amp; a snack", "<strong>", "text-align: center",
                             "margin-left: 40px", "Subscribe", "Back at the mill by noon."})
        QVERIFY2(edited.contains(QLatin1String(kept)), qPrintable(QLatin1String(kept) + edited));
    const QJsonObject inEditor = inspectInWebKit(editor->runJavaScript(
        QString::fromLatin1(ACT_AND_INSPECT).arg(QStringLiteral("tinymce.activeEditor.getDoc()"))));
    QVERIFY2(inEditor.value("injected").isNull(), QJsonDocument(inEditor).toJson().constData());
    QCOMPARE(inEditor.value("fixed").toInt(), 0);

    manager->saveAndClose();
    auto *text = dynamic_cast<DataItemText *>(itemOf(PASTE_TARGET)->dataItemBase());
    QVERIFY(text);
    const QString stored = text->multilingualText(LangKey(LANG, false))->html();
    QVERIFY2(stored.contains(QLatin1String("Spring walks along the river")), qPrintable(stored));
    QCOMPARE(DataMultiLingualText::sanitized(stored), stored);
}

// The site published as the tool bar publishes it, the received page loaded
// in headless Chromium.
void TestInjectionBrowser::publishedPageRunsNoInjectedScript()
{
    Project *project = mProject.get();
    SynchronizationProjectContext run;
    run.setGenerationType(Project::GENERATION_LOCAL);
    run.setLanguages(project->langSettings(), {LANG});
    QVERIFY2(run.exec(project, AppSettings::instance(), nullptr), qPrintable(run.errorMessage()));
    const QString site = project->generationFolderPath(Project::GENERATION_LOCAL);
    BasePage *about = ManagerCurrentPage::instance()->currentPage();
    QVERIFY(about);
    const GenerationPageLangContext language(project->langSettings(), LANG);
    const QString path = PageFileLocation(project, about->pageData(), &language, 3).pagePath();
    QVERIFY2(QFileInfo::exists(QDir(site).filePath(path)), qPrintable(path));
    PhpServer server(site);
    QVERIFY(server.isStarted());

    const QJsonObject page = inChromium(server.url(path));

    verifyNothingInjected(page, {QStringLiteral("Welcome"), QStringLiteral("Spring walks along the river")});
    QVERIFY2(page.value("problems").toArray().isEmpty(), QJsonDocument(page).toJson().constData());
}

EDITOR_TEST_MAIN(TestInjectionBrowser)
#include "tst_injectionbrowser.moc"
