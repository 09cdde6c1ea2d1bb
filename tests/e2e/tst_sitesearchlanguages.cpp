#include "BrowserLauncher.h"
#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "ComponentItems/ClassicComponents/Text/SheetSmartTextMainWidget.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/Scene.h"
#include "EditorTestMain.h"
#include "FtpTestServer.h"
#include "GeneralGui/ButtonTvo.h"
#include "GeneralGui/LeftSheetPagesV2.h"
#include "GeneralGui/LeftToolbar.h"
#include "GeneralGui/MainWindow.h"
#include "GeneralGui/PageTreeWidget.h"
#include "Inspector/InspectorEditor.h"
#include "MainToolBarAndMenu/QuorMainToolbar.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "PaletteAddition.h"
#include "PhpServer.h"
#include "Project/BasePage.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/Page.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/ProjectProxyGlobal.h"
#include "ProjectGui/Languages/LanguageSelectorWidget.h"
#include "ScriptedMessageBoxes.h"
#include "SiteWindow.h"
#include "SmartTextEditToolBox.h"
#include "UserInput.h"
#include "WebSynchronization/ProjectPublicationSettings.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QProcess>
#include <QTextEdit>
#include <QTreeWidgetItemIterator>

using namespace UserInput;

namespace {

// What each language's search finds: for "<language> <word>", the labels of
// the pages listed, sorted; a search missing from the map finds nothing.
using Found = QMap<QString, QStringList>;

const QString FRENCH_WORD = QStringLiteral("girafon");
const QString ENGLISH_WORD = QStringLiteral("walrusine");
const QString NEW_WORD = QStringLiteral("quillback");
const QString REMOTE_FOLDER = QStringLiteral("site");
const QStringList LANGUAGES{QStringLiteral("fr"), QStringLiteral("en")};

QString otherLanguage(const QString &lang)
{
    return lang == QLatin1String("fr") ? QStringLiteral("en") : QStringLiteral("fr");
}

QString wordOf(const QString &lang)
{
    return lang == QLatin1String("fr") ? FRENCH_WORD : ENGLISH_WORD;
}

Scene *scene()
{
    return GuiObjectHandler::instance()->editorScene();
}

Project *project()
{
    return ProjectProxyGlobal::currentProject();
}

// The label of the page a search lists: the home page is the index of its
// language, the others are named after their uid.
QString labelOfAddress(const QString &address)
{
    if (address.endsWith(QLatin1String("/index.html")))
        return project()->homePage()->displayName();
    for (const BasePage *page : project()->basePages()) {
        if (address.contains(page->uid()))
            return page->displayName();
    }
    return address;
}

// Headless Chromium kept open for the searches of every row
// (language_search_page.js), each asked on one line and answered on one.
class SearchBrowser
{
public:
    SearchBrowser() = default;
    SearchBrowser(const SearchBrowser &) = delete;
    SearchBrowser &operator=(const SearchBrowser &) = delete;
    ~SearchBrowser()
    {
        mNode.closeWriteChannel();
        if (!mNode.waitForFinished(TEST_WAIT_MS)) {
            mNode.kill();
            mNode.waitForFinished();
        }
    }

    // False with what the script said when it did not start.
    bool start(QString *error)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("NODE_PATH"), QStringLiteral(E2E_NODE_MODULES));
        mNode.setProcessEnvironment(environment);
        mNode.start(QStringLiteral("node"), {QFINDTESTDATA("language_search_page.js"), mProfile.path()});
        const QByteArray said = nextLine();
        *error = QString::fromUtf8(said + mNode.readAllStandardError());
        return said == "READY";
    }

    // What the searches of the words on the pages found; empty, with what
    // the script said, when it did not answer.
    QJsonObject search(const QStringList &pages, const QStringList &words, QString *error)
    {
        const QJsonObject asked{{"pages", QJsonArray::fromStringList(pages)},
                                {"words", QJsonArray::fromStringList(words)}};
        mNode.write(QJsonDocument(asked).toJson(QJsonDocument::Compact) + '\n');
        const QByteArray answer = nextLine();
        const QJsonObject result = QJsonDocument::fromJson(answer).object();
        if (result.isEmpty())
            *error = QString::fromUtf8(answer + mNode.readAllStandardError());
        return result;
    }

private:
    // The script's next line, without its end; what came when it did not
    // come within three minutes.
    QByteArray nextLine()
    {
        const QDeadlineTimer deadline(180000);
        while (!mNode.canReadLine() && mNode.waitForReadyRead(int(deadline.remainingTime()))) {
        }
        return mNode.canReadLine() ? mNode.readLine().trimmed() : mNode.readAll();
    }

    QTemporaryDir mProfile;
    QProcess mNode;
};

} // namespace

// Each language's site search after a change made while one language is
// shown, whatever languages held the texts the change altered. The main
// window over the fixture site (French, its reference language, and
// English): a text holding a word of its own in each language, typed in
// each, beside a search field on the home page. The site is published by
// the tool bar into a local folder or by FTP to a server on 127.0.0.1, the
// change is made as a user makes it, the site is published again, and the
// site's home page in each language is searched in headless Chromium for
// every word.
class TestSiteSearchLanguages : public QObject
{
    Q_OBJECT

    std::unique_ptr<SearchBrowser> mBrowser;
    std::unique_ptr<FtpTestServer> mServer;
    std::unique_ptr<QTemporaryDir> mLocal;
    std::unique_ptr<SiteWindow> mSite;
    MainWindow *mWindow = nullptr;
    QuorMainToolbar *mToolbar = nullptr;
    PageTreeWidget *mPages = nullptr;
    QString mTextUid;

    PageItem *text() const { return dynamic_cast<PageItem *>(scene()->findItemByUid(mTextUid)); }
    // The words the text holds in the language.
    QString textIn(const QString &lang) const
    {
        auto *data = dynamic_cast<DataItemSmartText *>(text()->dataItemBase());
        return data ? data->textContainer().block(0).datas().toPlainText(lang) : QString();
    }

    bool openSite(const QString &publication);
    bool showLanguage(const QString &lang);
    bool openPage(const QString &label);
    bool typeIntoText(const QString &word);
    bool publish();
    QString publishedSite() const;
    void duplicatePageThroughTheTreeMenu();

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void eachLanguageFindsExactlyItsOwnWords_data();
    void eachLanguageFindsExactlyItsOwnWords();
};

void TestSiteSearchLanguages::initTestCase()
{
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    // The FTP publication opens the site's page in the browser.
    BrowserLauncher::setOpenHook([](const QUrl &) { return true; });
    mBrowser = std::make_unique<SearchBrowser>();
    QString error;
    QVERIFY2(mBrowser->start(&error), qPrintable(error));
}

void TestSiteSearchLanguages::cleanupTestCase()
{
    mBrowser.reset();
}

void TestSiteSearchLanguages::cleanup()
{
    mSite.reset();
    mServer.reset();
    mLocal.reset();
}

// The site with its search field and the text typed in either language,
// published locally or by FTP: each language's index holds its own word.
// False when a step failed.
bool TestSiteSearchLanguages::openSite(const QString &publication)
{
    QString error;
    mLocal = std::make_unique<QTemporaryDir>();
    mSite = std::make_unique<SiteWindow>();
    mWindow = mSite->window();
    mWindow->show();
    if (!mSite->open(QFINDTESTDATA("../data/projects/e2e_site"), &error)) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    QCoreApplication::sendPostedEvents();
    QApplication::setActiveWindow(mWindow);
    if (!QTest::qWaitForWindowActive(mWindow, TEST_WAIT_MS))
        return false;
    mToolbar = mWindow->findChild<QuorMainToolbar *>();
    mPages = mWindow->findChild<LeftSheetPagesV2 *>()->pagesTree();
    ProjectPublicationSettings &settings = project()->projectData().publicationSettings();
    if (publication == QLatin1String("local")) {
        settings.setTypePublication(2);
        settings.localSettings().setLocalFolder(mLocal->path());
    } else {
        mServer = std::make_unique<FtpTestServer>();
        if (!mServer->start(QStringLiteral(FTP_TEST_SERVER_SCRIPT), FtpTestServer::TlsOnly, &error)) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        settings.setTypePublication(1);
        if (!mServer->serve(settings.serverSettings(), REMOTE_FOLDER))
            return false;
    }

    if (!showLanguage(QStringLiteral("fr")))
        return false;
    PageItem *field = addThroughPalette(QStringLiteral("DataItemSearchEdit"));
    if (!field)
        return false;
    // Out of the way of the text, which comes where the field came.
    drag(centreOf(field), QPoint(0, 240));
    PageItem *added = addThroughPalette(QStringLiteral("DataItemSmartText"));
    if (!added)
        return false;
    mTextUid = added->uid();
    return typeIntoText(FRENCH_WORD) && showLanguage(QStringLiteral("en")) && typeIntoText(ENGLISH_WORD) &&
           publish();
}

// The tool bar's language selector; false when the language is not shown then.
bool TestSiteSearchLanguages::showLanguage(const QString &lang)
{
    QComboBox *languages = mToolbar->languageSelector()->comboBox();
    languages->setCurrentIndex(languages->findData(lang));
    return LanguageManager::instance()->currentLang() == lang;
}

// A click on the page's entry of the page tree, the pages panel opened by
// its button when closed; false when the page is not shown then.
bool TestSiteSearchLanguages::openPage(const QString &label)
{
    if (!mPages->isVisible())
        mWindow->findChild<LeftToolbar *>()->pagesButton()->click();
    QTreeWidgetItem *entry = nullptr;
    for (QTreeWidgetItemIterator it(mPages); *it; ++it) {
        if ((*it)->text(0) == label)
            entry = *it;
    }
    if (!entry || !QTest::qWaitForWindowExposed(mPages, TEST_WAIT_MS))
        return false;
    mPages->scrollToItem(entry);
    QTest::mouseClick(mPages->viewport(), Qt::LeftButton, Qt::NoModifier,
                      mPages->visualItemRect(entry).center());
    return QTest::qWaitFor(
        [&label] { return ManagerCurrentPage::instance()->currentPage()->displayName() == label; },
        TEST_WAIT_MS);
}

// Replaces the text's words in the language shown by the word, as one
// opening of its edition box; false when the box did not open or the window
// did not come back.
bool TestSiteSearchLanguages::typeIntoText(const QString &word)
{
    clickBeside();
    doubleClick(centreOf(text()));
    const QList<SheetWidget *> sheets = mWindow->findChild<InspectorEditor *>()->sheets();
    auto *sheet = sheets.isEmpty() ? nullptr : qobject_cast<SheetSmartTextMainWidget *>(sheets.first());
    if (!sheet || !sheet->toolbox())
        return false;
    QTextEdit *block = sheet->toolbox()->blockEditor(0);
    if (!QTest::qWaitFor([block] { return QApplication::focusWidget() == block; }, TEST_WAIT_MS))
        return false;
    key(Qt::Key_A, Qt::ControlModifier);
    type(word);
    clickBeside();
    // The window's shortcuts act again once it is active.
    QApplication::setActiveWindow(mWindow);
    return QTest::qWaitForWindowActive(mWindow, TEST_WAIT_MS);
}

// The tool bar's publication; false when it warned of a failure or left no
// French search index on the site.
bool TestSiteSearchLanguages::publish()
{
    bool warned = false;
    {
        // The run's notice, where no notification area shows it.
        ScriptedMessageBoxes boxes;
        mToolbar->publishSite();
        for (const MessageBoxKalve::Request &box : qAsConst(boxes.requests))
            warned |= box.kind == MessageBoxKalve::Warning;
    }
    QApplication::setActiveWindow(mWindow);
    return !warned && QFileInfo::exists(publishedSite() + "/trvo_res/generated/trvoSearchFullText_fr.js") &&
           QTest::qWaitForWindowActive(mWindow, TEST_WAIT_MS);
}

// The folder of the published site: the local folder's, or the server's.
QString TestSiteSearchLanguages::publishedSite() const
{
    return mServer ? mServer->root() + QLatin1Char('/') + REMOTE_FOLDER
                   : mLocal->filePath(QStringLiteral("trvo_local"));
}

// The Duplicate entry of the page tree's context menu on the current page.
void TestSiteSearchLanguages::duplicatePageThroughTheTreeMenu()
{
    QTimer::singleShot(0, [] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *entry : menu->actions()) {
            if (entry->text() == QLatin1String("Duplicate"))
                menu->setActiveAction(entry);
        }
        // Without the entry the menu closes and no page is made.
        if (menu->activeAction())
            QTest::keyClick(menu, Qt::Key_Return);
        else
            menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, mPages->visualItemRect(mPages->currentItem()).center());
    QApplication::sendEvent(mPages->viewport(), &event);
}

void TestSiteSearchLanguages::eachLanguageFindsExactlyItsOwnWords_data()
{
    QTest::addColumn<QString>("publication");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("shown"); // the language shown while the change is made
    QTest::addColumn<Found>("found");

    const QStringList home{"Home"};
    const QStringList homeAndCopy{"Copy of Home", "Home"};
    const QStringList homeAndAbout{"About", "Home"};
    for (const QString &publication : {QStringLiteral("local"), QStringLiteral("FTP")}) {
        for (const QString &shown : LANGUAGES) {
            const QString in =
                (shown == QLatin1String("fr") ? QStringLiteral(", French shown (the reference)")
                                              : QStringLiteral(", English shown")) +
                (publication == QLatin1String("local") ? QStringLiteral(", published locally")
                                                       : QStringLiteral(", published by FTP"));
            // An edit is made in the language not shown when it is undone or redone.
            const QString edited = otherLanguage(shown);
            const QString french = "fr " + FRENCH_WORD;
            const QString english = "en " + ENGLISH_WORD;
            QTest::newRow(qPrintable("a text pasted onto another page" + in))
                << publication << "paste" << shown << Found{{french, homeAndAbout}, {english, homeAndAbout}};
            QTest::newRow(qPrintable("a text removed" + in)) << publication << "remove" << shown << Found{};
            QTest::newRow(qPrintable("a text duplicated" + in))
                << publication << "duplicate" << shown << Found{{french, home}, {english, home}};
            QTest::newRow(qPrintable("the page copied in the page tree" + in))
                << publication << "copy page" << shown
                << Found{{french, homeAndCopy}, {english, homeAndCopy}};
            QTest::newRow(qPrintable("an edit of the other language undone" + in))
                << publication << "undo" << shown << Found{{french, home}, {english, home}};
            QTest::newRow(qPrintable("an edit of the other language redone" + in))
                << publication << "redo" << shown
                << Found{{shown + " " + wordOf(shown), home}, {edited + " " + NEW_WORD, home}};
        }
    }
}

// Each language's index finds exactly its own words: a removed or undone
// word nowhere, a pasted, duplicated or copied word in every language that
// holds it.
void TestSiteSearchLanguages::eachLanguageFindsExactlyItsOwnWords()
{
    QFETCH(QString, publication);
    QFETCH(QString, operation);
    QFETCH(QString, shown);
    QFETCH(Found, found);
    QVERIFY(openSite(publication));

    if (operation == QLatin1String("undo") || operation == QLatin1String("redo")) {
        QVERIFY(showLanguage(otherLanguage(shown)));
        QVERIFY(typeIntoText(NEW_WORD));
        QCOMPARE(textIn(otherLanguage(shown)), NEW_WORD);
        if (operation == QLatin1String("redo")) {
            QTest::keySequence(mWindow, QKeySequence::Undo);
            QCOMPARE(textIn(otherLanguage(shown)), wordOf(otherLanguage(shown)));
        }
        QVERIFY(publish());
    }
    QVERIFY(showLanguage(shown));
    if (operation == QLatin1String("copy page")) {
        QVERIFY(openPage(QStringLiteral("Home")));
        duplicatePageThroughTheTreeMenu();
        QTRY_COMPARE_WITH_TIMEOUT(ManagerCurrentPage::instance()->currentPage()->displayName(),
                                  QStringLiteral("Copy of Home"), TEST_WAIT_MS);
    } else if (operation == QLatin1String("undo")) {
        QTest::keySequence(mWindow, QKeySequence::Undo);
        QCOMPARE(textIn(otherLanguage(shown)), wordOf(otherLanguage(shown)));
    } else if (operation == QLatin1String("redo")) {
        QTest::keySequence(mWindow, QKeySequence::Redo);
        QCOMPARE(textIn(otherLanguage(shown)), NEW_WORD);
    } else {
        clickBeside();
        click(centreOf(text()));
        QCOMPARE(scene()->selectedPageItems(), QList<PageItem *>({text()}));
        if (operation == QLatin1String("remove")) {
            QTest::keySequence(mWindow, QKeySequence::Delete);
            QVERIFY(!text());
        } else if (operation == QLatin1String("duplicate")) {
            const int before = scene()->currentPageItems().size();
            QTest::keySequence(mWindow, QKeySequence(Qt::CTRL + Qt::Key_D));
            QCOMPARE(scene()->currentPageItems().size(), before + 1);
        } else {
            QTest::keySequence(mWindow, QKeySequence::Copy);
            QVERIFY(openPage(QStringLiteral("About")));
            clickBeside();
            QTest::keySequence(mWindow, QKeySequence::Paste);
            QCOMPARE(scene()->selectedPageItems().size(), 1);
        }
    }
    QVERIFY(publish());

    PhpServer server(publishedSite());
    QVERIFY(server.isStarted());
    QStringList homes;
    for (const QString &lang : LANGUAGES)
        homes << server.url(lang + QStringLiteral("/index.html"));
    const QStringList words{FRENCH_WORD, ENGLISH_WORD, NEW_WORD};
    QString error;
    const QJsonObject result = mBrowser->search(homes, words, &error);
    QVERIFY2(!result.isEmpty(), qPrintable(error));
    const QByteArray answer = QJsonDocument(result).toJson(QJsonDocument::Compact);
    QVERIFY2(result.value("problems").toArray().isEmpty(), answer.constData());
    QVERIFY2(result.value("outside").toArray().isEmpty(), answer.constData());
    const QJsonObject results = result.value("found").toObject();
    for (int i = 0; i < LANGUAGES.size(); ++i) {
        const QJsonObject searches = results.value(homes.at(i)).toObject();
        for (const QString &word : words) {
            const QString search = LANGUAGES.at(i) + QLatin1Char(' ') + word;
            QStringList labels;
            for (const QJsonValue &address : searches.value(word).toArray())
                labels << labelOfAddress(address.toString());
            labels.sort();
            QVERIFY2(labels == found.value(search),
                     qPrintable(search + " found " + labels.join(", ") + ", expected " +
                                found.value(search).join(", ")));
        }
    }
}

EDITOR_TEST_MAIN(TestSiteSearchLanguages)
#include "tst_sitesearchlanguages.moc"
