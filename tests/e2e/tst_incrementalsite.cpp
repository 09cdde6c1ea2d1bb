/*
 * Checks that publishing again after a change leaves the same site as publishing everything from
 * nothing. SiteUnderTest owns a copied project and its local folder, and offers the steps a row
 * needs: publish, reopen and protect the home page. Each row supplies two functions, one run
 * before the first publication and one between the first and the second. The test body reads the
 * resulting files into memory, checks them and the site's root, then clears the generated files,
 * publishes once more and compares the two snapshots byte by byte.
 */
#include "AppTestMain.h"
#include "FileUtils.h"
#include "LocalPublicationFixture.h"
#include "PageScript.h"
#include "PhpServer.h"
#include "Project/AppSettings.h"
#include "Project/Page.h"
#include "ProjectTestHelpers.h"
#include "WebSynchronization/RestrictedAccess/RestrictedAccount.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QRegularExpression>

#include <functional>
#include <memory>

namespace {

// The fixture's pages: the home page, then two pages that both ask for the
// file name "contact" (the first in page order keeps it).
const QString HOME = QStringLiteral("e45142b0787e490da2265dc3fd11b7bf");
// The uid is also the name of the page's XML file in the project's pages folder, which is how the
// set-up below finds the file to edit.
const QString CONTACT = QStringLiteral("46bf9734d3c9481e9a08c40057c0c02b");
const QString CONTACT_2 = QStringLiteral("618f8a40e84c4a8b8001de271152b17f");
// Page files without update uid, whose search words are already indexed.
const QStringList PAGES_WITHOUT_UID = {QStringLiteral("3a1f0c5e9d2b4e7a8c6d0b1e2f3a4b5c"),
                                       QStringLiteral("f9e8d7c6b5a4493281706f5e4d3c2b1a")};

// A project of the fixture publishing into a local folder: "e2e_site" with
// "pt" (whose iso code is pt_br) as its first language beside "en", each in
// its folder, the two pages named "Contact" and one user account.
class SiteUnderTest
{
public:
    // The files are edited before the project is loaded, so loading sees the new language and page
    // names. A constructor cannot return a failure, so any step that fails leaves mProject null.
    // Callers must therefore check project() before using anything else here.
    SiteUnderTest()
    {
        const QString folder = projectFolder(mProjectDir);
        if (!FileUtils::copyDir(QFINDTESTDATA("../data/projects/e2e_site"), folder) ||
            !replaceIn(folder + Project::projectFileName(), "<code>fr</code>", "<code>pt</code>"))
            return;
        for (const QString &uid : {CONTACT, CONTACT_2}) {
            if (!replaceIn(folder + "pages/" + uid + ".xml", "<custom_page_name/>",
                           "<custom_page_name>Contact</custom_page_name>"))
                return;
        }
        if (!open())
            return;
        // The account the home page may be restricted to.
        RestrictedAccount member;
        // If the password is refused, the loaded project is dropped again, so this failure is
        // reported in the same way as the others.
        member.setLogin(QStringLiteral("member"));
        if (!member.password().setValue(QStringLiteral("member-password")))
            mProject.reset();
        else
            mProject->projectData().restrictedAccess().setAccounts({member});
    }

    Project *project() const { return mProject.get(); }
    // Needs a loaded project, unlike the two folder paths below, which come from the temporary
    // folders.
    QString site() const { return mProject->generationFolderPath(Project::GENERATION_LOCAL); }
    QString localFolder() const { return mLocal.path(); }
    QString projectFolderPath() const { return projectFolder(mProjectDir); }

    // A local publication as the publication job runs it; false with the
    // error in the log. The warnings of the run in warnings.
    bool publish(QStringList *warnings = nullptr)
    {
        // A new context for each run, so neither warnings nor errors of an earlier publication are
        // carried over.
        SynchronizationProjectContext run;
        run.setGenerationType(Project::GENERATION_LOCAL);
        ProjectLangSettings &languages = mProject->langSettings();
        run.setLanguages(languages, languages.activeLanguageCodes());
        const bool done = run.exec(mProject.get(), AppSettings::instance(), nullptr);
        if (!done)
            qWarning("%s", qPrintable(run.errorMessage()));
        // Handed out after a failed run as well. A caller that passes null does not get them.
        if (warnings)
            *warnings = run.warnings();
        return done;
    }
    // The project written, closed and opened again as the loading job
    // opens it.
    bool reopen()
    {
        // If closing fails, the current project is kept. Otherwise the old object is destroyed
        // before the same folder is loaded again, so the two never exist together. Pointers taken
        // from project() or its pages before this call are invalid afterwards.
        QString error;
        if (!mProject->close(&error)) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        mProject.reset();
        return open();
    }
    // The home page behind a login, or free again.
    void protectHome(bool on)
    {
        // The account list is written in both directions, and the enabled flag alone tells a
        // protected page from a free one. The call relies on the account that the constructor
        // added, since it takes the first of the list.
        RestrictedPageAccess &page = mProject->homePage()->pageData()->properties().restrictedAccess();
        page.setEnabled(on);
        page.setEntries({mProject->projectData().restrictedAccess().accounts().first().getUID()});
        mProject->homePage()->setModified();
    }

private:
    // Replaces every occurrence. Text that is not found counts as a failure, so a fixture that no
    // longer holds the expected line stops the test instead of running it on an unchanged project.
    static bool replaceIn(const QString &path, const QString &before, const QString &after)
    {
        QString text = QString::fromUtf8(fileContent(path));
        if (!text.contains(before))
            return false;
        return writeFile(path, text.replace(before, after).toUtf8());
    }
    // Shared by the constructor and reopen(). The signatures are computed before loaded() is
    // emitted, and the local folder is set at each opening, so a reopened project does not depend
    // on what was saved about it.
    bool open()
    {
        mProject = loadProject(projectFolder(mProjectDir));
        if (!mProject)
            return false;
        mProject->staticResourcesHandler()->computeSignaturePacks();
        emit mProject->loaded();
        setLocalPublication();
        return true;
    }
    // As the publication settings store a local folder.
    void setLocalPublication()
    {
        ProjectPublicationSettings &publication = mProject->projectData().publicationSettings();
        publication.setTypePublication(2);
        publication.localSettings().setLocalFolder(mLocal.path());
    }

    // Members are destroyed in reverse order, so the project goes first while its folders are
    // still there. Keep mProject last.
    QTemporaryDir mProjectDir;
    QTemporaryDir mLocal;
    std::unique_ptr<Project> mProject;
};

// Every file of a generated site with its bytes. The common PHP file holds
// an id drawn anew at each writing; it is blanked.
QMap<QString, QByteArray> siteContent(const QString &folder)
{
    // The key is the path relative to the folder, so two snapshots can be compared directly. QMap
    // keeps its keys sorted, which makes the order in which the files are found irrelevant. Hidden
    // files are included, because they are part of the site too.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QByteArray content = fileContent(path);
        const QString relative = QDir(folder).relativeFilePath(path);
        // Without this, two equal sites would differ in this one file. The pattern stops at the
        // next quote, so 'unid'=>'abc' becomes 'unid'=>'' and the rest of the file is still
        // compared.
        if (relative == QLatin1String("trvo_res/generated/trvoCommonPhpPage.php")) {
            QString text = QString::fromUtf8(content);
            text.replace(QRegularExpression(QStringLiteral("'unid'=>'[^']*'")), QStringLiteral("'unid'=>''"));
            content = text.toUtf8();
        }
        files.insert(relative, content);
    }
    return files;
}

using Change = std::function<bool(SiteUnderTest &)>;

} // namespace

// Lets Qt Test store the function type in a table column and fetch it again. The macro has to
// stand outside any namespace, hence its place here.
Q_DECLARE_METATYPE(Change)

// A local publication after a change of the project, compared with a fresh
// full publication of the same project (every file and its bytes), and the
// site's root opened in headless Chromium (whose language is English)
// through PHP's web server.
class TestIncrementalSite : public QObject
{
    Q_OBJECT

    ScopedHome mHome;

private slots:
    // Qt Test pairs the two by name: the _data function fills the table, and the test then runs
    // once for each row.
    void aPublicationLeavesTheSiteOfAFullOne_data();
    void aPublicationLeavesTheSiteOfAFullOne();
};

// The function in "before" prepares the project ahead of the first publication, and the one in
// "change" acts between the first and the second. "present" and "absent" list files of the site
// after the second. An empty "warning" means that the warnings are not checked. The last two
// columns give the path and the HTTP status at which a browser ends up when it opens the site's
// root.
void TestIncrementalSite::aPublicationLeavesTheSiteOfAFullOne_data()
{
    QTest::addColumn<Change>("before");
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("rootPath");
    QTest::addColumn<int>("rootStatus");
    // For rows that leave one of the two steps out. The functions return true on success, and
    // false fails the row.
    const Change nothing = [](SiteUnderTest &) {
        return true;
    };
    const Change protect = [](SiteUnderTest &site) {
        site.protectHome(true);
        return true;
    };
    // Two pages in two languages make four files, each language numbering its pages in its own
    // folder.
    const QStringList contactPages = {"pt/contact.html", "pt/contact_2.html", "en/contact.html",
                                      "en/contact_2.html"};
    // With no change at all, the second publication must still give the same names and repeat the
    // warning about the renamed page.
    QTest::newRow("two pages with one file name: the second one by page order gets _2")
        << nothing << nothing << contactPages << QStringList{"contact.html"} << "contact_2"
        << "/en/index.html" << 200;
    // The project itself has not changed, so the run has to notice the missing files. The root
    // index and a library file are listed because they must come back along with the pages.
    QTest::newRow("an emptied local folder is written again whole")
        << nothing << Change([](SiteUnderTest &site) {
               return QDir(site.site()).removeRecursively() && QDir().mkpath(site.site());
           })
        << contactPages + QStringList{"index.html", "trvo_res/libs/plyr/plyr.min.js"} << QStringList() << ""
        << "/en/index.html" << 200;
    // Goes further than the row above: the folder itself is gone and has to be created again.
    QTest::newRow("a deleted local folder is written again whole")
        << nothing << Change([](SiteUnderTest &site) { return QDir(site.localFolder()).removeRecursively(); })
        << contactPages + QStringList{"index.html", "trvo_res/libs/plyr/plyr.min.js"} << QStringList() << ""
        << "/en/index.html" << 200;
    // The remaining page moves from contact_2.html to contact.html, so the file under its old name
    // must disappear from the site.
    QTest::newRow("the first of two pages with one name removed: the other one takes the name")
        << nothing << Change([](SiteUnderTest &site) { return site.project()->removePage(CONTACT); })
        << QStringList{"pt/contact.html", "en/contact.html"}
        << QStringList{"pt/contact_2.html", "en/contact_2.html"} << ""
        << "/en/index.html" << 200;
    // The page that was contact_2 now asks for a name the home page already has, so it becomes
    // index_2. The other page keeps contact.html.
    QTest::newRow("a page named Index beside the home page: the home page keeps index")
        << nothing << Change([](SiteUnderTest &site) {
               Page *page = qobject_cast<Page *>(site.project()->findBasePage(CONTACT_2));
               page->pageData()->properties().setCustomPageName(QStringLiteral("Index"));
               page->setModified();
               return true;
           })
        << QStringList{"pt/index.html", "pt/index_2.html", "en/index_2.html", "pt/contact.html"}
        << QStringList{"pt/contact_2.html"} << "index_2"
        << "/en/index.html" << 200;
    // The files are put into the project folder from outside, so the project is reopened to read
    // them. The uid that starts with a digit is published with a leading underscore, while the one
    // that starts with a letter keeps its name.
    QTest::newRow("pages without update uid added after a first run are published")
        << nothing << Change([](SiteUnderTest &site) {
               for (const QString &uid : PAGES_WITHOUT_UID) {
                   if (!QFile::copy(QFINDTESTDATA("../data/projects/pages_without_uid/" + uid + ".xml"),
                                    site.projectFolderPath() + "pages/" + uid + ".xml"))
                       return false;
               }
               return site.reopen();
           })
        << QStringList{"pt/_3a1f0c5e9d2b4e7a8c6d0b1e2f3a4b5c.html",
                       "pt/f9e8d7c6b5a4493281706f5e4d3c2b1a.html",
                       "en/_3a1f0c5e9d2b4e7a8c6d0b1e2f3a4b5c.html",
                       "en/f9e8d7c6b5a4493281706f5e4d3c2b1a.html"}
        << QStringList() << ""
        << "/en/index.html" << 200;
    // A protected page is written as PHP instead of HTML. The old index.html must go, or the page
    // could still be read without a login. The root then leads to index.php, which answers 401.
    QTest::newRow("protecting the home page: the language index sends visitors to its login")
        << nothing << protect << QStringList{"pt/index.php", "en/index.php"}
        << QStringList{"pt/index.html", "en/index.html"} << ""
        << "/en/index.php" << 401;
    // The reverse of the row above: protection is in place for the first publication, and the PHP
    // files must be gone after the second.
    QTest::newRow("unprotecting the home page: the language index follows")
        << protect << Change([](SiteUnderTest &site) {
               site.protectHome(false);
               return true;
           })
        << QStringList{"pt/index.html", "en/index.html"} << QStringList{"pt/index.php", "en/index.php"} << ""
        << "/en/index.html" << 200;
    // The root now is the home page of the first language, so even the English browser stays at
    // "/" instead of being sent to en/. The pt folder loses its index, while English keeps its own
    // folder.
    QTest::newRow("the first language moved to the site root, whose iso code is not its code")
        << nothing << Change([](SiteUnderTest &site) {
               site.project()->langSettings().setTypeMultilangFolders(1);
               return true;
           })
        << QStringList{"index.html", "contact.html", "contact_2.html", "en/index.html"}
        << QStringList{"pt/index.html"} << ""
        << "/" << 200;
}

void TestIncrementalSite::aPublicationLeavesTheSiteOfAFullOne()
{
    QFETCH(Change, before);
    QFETCH(Change, change);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    QFETCH(QString, warning);
    QFETCH(QString, rootPath);
    QFETCH(int, rootStatus);
    // Each row starts from its own copy of the fixture, so no change leaks into the next one.
    SiteUnderTest site;
    QVERIFY(site.project());
    QVERIFY(before(site));
    QVERIFY(site.publish());
    QVERIFY(change(site));
    QStringList warnings;
    QVERIFY(site.publish(&warnings));
    // These are the warnings of the second run, as the first one is published without collecting
    // them.
    if (!warning.isEmpty())
        QVERIFY2(warnings.join('\n').contains(warning), qPrintable(warnings.join('\n')));
    // Read into memory now, because the same folder is cleared and written again at the end of the
    // test.
    const QMap<QString, QByteArray> published = siteContent(site.site());
    for (const QString &file : present)
        QVERIFY2(published.contains(file), qPrintable(file));
    for (const QString &file : absent)
        QVERIFY2(!published.contains(file), qPrintable(file));
    // The search index holds no page behind a login.
    for (const QString &lang : {QStringLiteral("pt"), QStringLiteral("en")}) {
        // A missing file gives an empty value here, so the next check also proves that the index
        // exists. Protected pages are published with the .php ending, so that text in the index
        // would mean one of them is listed.
        const QByteArray index = published.value("trvo_res/generated/trvoSearchFullText_" + lang + ".js");
        QVERIFY(!index.isEmpty());
        QVERIFY2(!index.contains(".php"), index.constData());
    }

    // The root as a visitor reaches it.
    {
        // The inner block ends the server before the folder it serves is cleared below.
        PhpServer server(site.site());
        QVERIFY(server.isStarted());
        const PageScriptRun root = runPageScript(QStringLiteral(E2E_NODE_MODULES),
                                                 QFINDTESTDATA("site_root.js"), server.url(QString()), {});
        QVERIFY2(root.failure.isEmpty(), qPrintable(root.failure));
        // The path is the one reached after any redirection, for example /en/index.html when the
        // empty path was asked for.
        QCOMPARE(root.result.value("path").toString(), rootPath);
        QCOMPARE(root.result.value("status").toInt(), rootStatus);
        QVERIFY2(root.result.value("problems").toArray().isEmpty(), root.output.constData());
    }

    // A fresh full publication of the same project into the emptied folder.
    site.project()->clearGeneratedFiles();
    // The project object is the same one, with the row's change still in it, so any difference
    // comes from how the site was published.
    QVERIFY(site.publish());
    const QMap<QString, QByteArray> fresh = siteContent(site.site());
    // Comparing the names first catches a leftover or missing file. Once they agree, going through
    // the fresh files covers all published ones, and a mismatch is reported by its path.
    QCOMPARE(published.keys(), fresh.keys());
    for (auto it = fresh.cbegin(); it != fresh.cend(); ++it)
        QVERIFY2(published.value(it.key()) == it.value(), qPrintable(it.key()));
}

APP_TEST_MAIN(TestIncrementalSite)
#include "tst_incrementalsite.moc"
