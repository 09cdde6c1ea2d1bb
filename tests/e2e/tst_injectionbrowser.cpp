#include "ComponentItems/Button/DataItemButtonV2.h"
#include "ComponentItems/ClassicComponents/Text/DataItemText.h"
#include "ComponentItems/ClassicComponents/Text/TextEditorWrapping/TextComponentEditor.h"
#include "ComponentItems/ClassicComponents/Text/TextEditorWrapping/TextEditorGuiManager.h"
#include "ComponentItems/Color/DataItemColor.h"
#include "ComponentItems/Image/DataItemImage.h"
#include "ComponentItems/Parallax/DataItemParallax.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/PageItemContent.h"
#include "EditorPixel/Scene.h"
#include "EditorTestMain.h"
#include "FileUtils.h"
#include "GeneralGui/MainWindow.h"
#include "LinkModel/EntityLinkMail.h"
#include "LinkModel/EntityUrl_www.h"
#include "LocalPublicationFixture.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "PageScript.h"
#include "PastedHtml.h"
#include "PhpServer.h"
#include "Project/AppSettings.h"
#include "Project/Page.h"
#include "Project/ProjectProxyGlobal.h"
#include "Registry/GlobalConstants.h"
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
// The fixture's picture.
const QString HARBOUR = QStringLiteral("69697a9216204c1fb99055cd4c987d4f");
// Screen keys of the received project that would end their class attribute
// (double or single quotes) and add an event handler.
const QString QUOTED_KEY = QStringLiteral("x\"><img src=x onerror=\"window.trvoInjected='screen'\">");
const QString APOSTROPHE_KEY = QStringLiteral("960' onmouseover='window.trvoInjected=1' x='");
const QString VIRTUAL_KEY = QStringLiteral("1920\"><img src=x onerror=window.trvoInjected=2>");
// The one event handler of the site's own: the page starts the colour
// zones' parallax once its script is loaded.
const QString OWN_HANDLER = QStringLiteral("script onload=pv.init();");
// Harmless links of the received page, published as they are.
const QString FTP_ADDRESS = QStringLiteral("ftp://127.0.0.1/plan.pdf");
const QString SMS_NUMBER = QStringLiteral("+33500000000");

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

EntityLink urlLink(const QString &address)
{
    auto *url = new EntityUrl_www;
    url->setUrl(address);
    EntityLink link;
    link.setType(LINK_URL);
    link.setTarget(url);
    return link;
}

EntityLink mailLink(int device, const QString &address)
{
    auto *mail = new EntityLinkMail;
    mail->setDeviceType(device);
    mail->setMail(address);
    EntityLink link;
    link.setType(LINK_MAIL);
    link.setTarget(mail);
    return link;
}

// A component placed on the page in the same box on both work screens.
template<class Component> Component *place(BasePage *page, const QRect &box)
{
    auto *component = new Component;
    for (const QString &key : {QStringLiteral("320"), QStringLiteral("960")}) {
        DataResponsiveComp *record = component->responsiveComp(ScreenKey(ScreenResponsive(key)));
        record->geometry().setSize(box.size());
        record->geometry().setPos(QRectF(box).center());
    }
    page->pageData()->items().append(component);
    page->setModified();
    return component;
}

DataItemImage *placeLinkedImage(BasePage *page, int top, const EntityLink &link)
{
    auto *image = place<DataItemImage>(page, QRect(10, top, 120, 80));
    image->image().setUuidRes(HARBOUR);
    image->link() = link;
    return image;
}

// What the sender of the received project put there to reach the visitor's
// browser through links and screen keys: on About, pictures, a colour zone
// moving in parallax and a button whose links are of a mail device that
// does not exist or of script, content and file addresses, a parallax zone,
// and harmless file-transfer and text-message links beside them; custom
// screens and a virtual screen whose keys would end their class
// attributes. Written as the program writes projects; the uids of the
// components with a link, or none when the project cannot be written.
QStringList addHostileLinksAndScreens(const QString &folder)
{
    std::unique_ptr<Project> project = loadProject(folder);
    BasePage *about = project ? project->findBasePage(ABOUT_PAGE) : nullptr;
    if (!about)
        return {};
    QList<DataItemBase *> linked{
        placeLinkedImage(about, 700, mailLink(7, QStringLiteral("javascript:window.trvoInjected='mail'//"))),
        placeLinkedImage(about, 800, urlLink(QStringLiteral("data:text/html,<script>alert(1)</script>"))),
        placeLinkedImage(about, 900, urlLink(FTP_ADDRESS)),
        placeLinkedImage(about, 1000, mailLink(EntityLinkMail::DEVICE_SMS, SMS_NUMBER))};
    auto *zone = place<DataItemColor>(about, QRect(150, 700, 200, 150));
    zone->setFillType(DataItemColor::FillType::Image);
    zone->image().setUuidRes(HARBOUR);
    zone->parallax().setEnabled(true);
    zone->link() = urlLink(QStringLiteral(" \tJaVaScRiPt:window.trvoInjected='zone'"));
    auto *button = place<DataItemButtonV2>(about, QRect(150, 900, 120, 40));
    button->link() = urlLink(QStringLiteral("vbscript:msgbox(1)"));
    linked << zone << button;
    place<DataItemParallax>(about, QRect(150, 1000, 200, 150))->image().setUuidRes(HARBOUR);

    ProjectResponsiveSettings &screens = project->projectData().respScreenSettings();
    screens.mix().setFormats({GlobalConstants::CUSTOM_SCREEN_FORMAT});
    screens.mix().setCustomScreens({ScreenResponsive(QStringLiteral("960")), ScreenResponsive(QUOTED_KEY),
                                    ScreenResponsive(APOSTROPHE_KEY),
                                    ScreenResponsive(QStringLiteral("320"))});
    screens.virtualScreens().append(VirtualScreenSettings(ScreenResponsive(VIRTUAL_KEY), ScreenResponsive()));
    QString error;
    const bool saved = project->save(&error);
    if (!saved)
        qWarning("%s", qUtf8Printable(error));
    project->closeWithoutSaving();
    QStringList uids;
    for (const DataItemBase *component : linked)
        uids << component->getUID();
    return saved ? uids : QStringList();
}

} // namespace

// A received project (tests/data/documents/hostile_texts_page.xml in place of
// a page of the end-to-end site) whose classic text holds scripts, event
// handlers, a script link, an encoded text link to a script address, an
// outside picture and a fixed-position span, and whose animation name would
// break out of its class attribute; components whose links are of script,
// content and file addresses or of a mail device that does not exist
// (addHostileLinksAndScreens); screen keys that would break out of their
// class attributes; and clipboard HTML from a web page with fixed-position
// styles, outside pictures and form fields (tests/data/paste). The project
// is opened in the editor's window, the HTML pasted into a text there, the
// site published to a local folder: in the editor's views, in Qt WebKit and
// in headless Chromium, and on the published page in Chromium, no injected
// script or handler runs, no outside request is made, nothing leaves its
// text, and no link leads to a script; the load and the publication say
// what they left out.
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
    // The received components with a link (addHostileLinksAndScreens).
    QStringList mLinked;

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
        for (const QJsonValue &handler : page.value("handlers").toArray())
            QVERIFY2(handler.toString() == OWN_HANDLER, report.constData());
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
    void receivedScreenKeysAreSetAsideAtLoad();
    void editorViewRunsNoInjectedScript();
    void editorViewsOfLinkedComponentsHaveNoLink();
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
    mLinked = addHostileLinksAndScreens(projectFolder(mReceived));
    QVERIFY(!mLinked.isEmpty());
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

// The screens whose keys the screens sheet would not write are left out and
// named to the user; the project goes on with the others.
void TestInjectionBrowser::receivedScreenKeysAreSetAsideAtLoad()
{
    const QString warnings = mProject->loadWarnings();
    for (const QString &key : {QUOTED_KEY, APOSTROPHE_KEY, VIRTUAL_KEY})
        QVERIFY2(warnings.contains(key), qPrintable(warnings));
    const ProjectResponsiveSettings &screens = mProject->projectData().respScreenSettings();
    QCOMPARE(screens.workScreens(), (QList<ScreenResponsive>{ScreenResponsive(QStringLiteral("960")),
                                                             ScreenResponsive(QStringLiteral("320"))}));
    QCOMPARE(screens.virtualTargetScreens(),
             QList<ScreenResponsive>{ScreenResponsive(QStringLiteral("1440"))});
}

// The component's view of the received text, as the editor loaded it: its
// page in headless Chromium, then the view itself once the editor's
// scripts have started in it.
void TestInjectionBrowser::editorViewRunsNoInjectedScript()
{
    GraphicsWebView *view = itemOf(HOSTILE_TEXT)->contentItem()->webView();
    QTRY_VERIFY_WITH_TIMEOUT(!isLoading(view), TEST_WAIT_MS);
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

// In the editor no component navigates: the views of the received
// components with a link hold no link, and nothing runs in them.
void TestInjectionBrowser::editorViewsOfLinkedComponentsHaveNoLink()
{
    int views = 0;
    for (const QString &uid : mLinked) {
        QVERIFY(itemOf(uid));
        GraphicsWebView *view = itemOf(uid)->contentItem()->webView();
        if (!view)
            continue;
        ++views;
        QTRY_VERIFY_WITH_TIMEOUT(!isLoading(view), TEST_WAIT_MS);
        const QJsonObject inWebKit = inspectInWebKit(
            view->runScript(QString::fromLatin1(ACT_AND_INSPECT).arg(QStringLiteral("document"))));
        QVERIFY2(inWebKit.value("injected").isNull() && inWebKit.value("handlers").toArray().isEmpty(),
                 QJsonDocument(inWebKit).toJson().constData());
        QCOMPARE(view->runScript(QStringLiteral("document.querySelectorAll('a[href]').length")).toInt(), 0);
    }
    QVERIFY(views > 0);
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
    QVERIFY(ready.count() > 0 || ready.wait(TEST_WAIT_MS));
    const QString fragment = readPastedHtml(QFINDTESTDATA("../data/paste/web_fragment.html"));
    QVERIFY(!fragment.isEmpty());
    auto *data = new QMimeData;
    data->setHtml(fragment);
    data->setText(SmtHtmlSanitizer().plainText(fragment));
    QApplication::clipboard()->setMimeData(data);
    QApplication::setActiveWindow(editor->window());
    editor->setFocus();

    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);

    QTRY_VERIFY_WITH_TIMEOUT(editor->toHTML().contains(QLatin1String("Spring walks along the river")),
                             TEST_WAIT_MS);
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
    // Only the harmless links are written, as they were typed.
    QStringList links;
    for (const QJsonValue &link : page.value("links").toArray())
        links << link.toString();
    QVERIFY2(links.contains(FTP_ADDRESS) && links.contains(QStringLiteral("sms:") + SMS_NUMBER),
             qPrintable(links.join(QLatin1Char('\n'))));
    for (const QString &link : links) {
        const QString address = link.simplified().remove(QLatin1Char(' ')).toLower();
        for (const char *refused : {"javascript:", "vbscript:", "data:", "file:"})
            QVERIFY2(!address.startsWith(QLatin1String(refused)), qPrintable(link));
    }
    // The publication tells the user which links it left out, once each.
    const QString warnings = run.warnings().join(QLatin1Char('\n'));
    for (const char *told : {"\"javascript:\"", "\"vbscript:\"", "\"data:\"", "\"file:\"", "(7)"})
        QCOMPARE(warnings.count(QLatin1String(told)), 1);
    QVERIFY2(warnings.contains(QStringLiteral("\"About\"")), qPrintable(warnings));
}

EDITOR_TEST_MAIN(TestInjectionBrowser)
#include "tst_injectionbrowser.moc"
