/*
 * Changes the settings of one page, publishes the site again and looks at the files that result in
 * both language folders. Before each test, init() opens the project and publishes it with the page
 * under its default name; the test then edits aboutProperties(), calls republish() and checks
 * paths relative to mSite. The PHP case goes further, checking the syntax of the files and
 * fetching them from a running server.
 */
#include "AppTestMain.h"
#include "DatasMultiPart/PageData.h"
#include "LocalPublicationFixture.h"
#include "PhpServer.h"
#include "Project/Page.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>

namespace {

const QString ABOUT_UID = QStringLiteral("46bf9734d3c9481e9a08c40057c0c02b");
// The page's file name, without extension, while no custom name is set: the uid after an
// underscore.
const QString ABOUT_UID_NAME = QStringLiteral("_46bf9734d3c9481e9a08c40057c0c02b");
const QStringList LANGUAGE_FOLDERS = {QStringLiteral("fr/"), QStringLiteral("en/")};

} // namespace

// The settings of the About page of the two-language fixture site, set as
// the page settings dialog stores them, published to a local folder: its
// file name, its extension and its publication state.
class TestPageSettingsPublication : public QObject
{
    Q_OBJECT

    ScopedHome mHome;
    // Qt Test runs all test functions on one object, so both folders last through the whole run,
    // while the project is opened anew for each test.
    QTemporaryDir mProjectDir;
    QTemporaryDir mLocal;
    std::unique_ptr<Project> mProject;
    // Ends with a slash once init() has run; published() and the tests append relative paths to
    // it.
    QString mSite;

    // The cast is unchecked: the uid must belong to an existing Page. Edits through the reference
    // reach the site only after republish().
    PagePropertiesDatas &aboutProperties()
    {
        return static_cast<Page *>(mProject->findBasePage(ABOUT_UID))->pageData()->properties();
    }
    // Saves the About page and publishes the site again.
    bool republish()
    {
        BasePage *about = mProject->findBasePage(ABOUT_UID);
        // Marked by hand, as the tests edit the properties object directly.
        about->setModified();
        QString error;
        if (!about->save(&error)) {
            qWarning("%s", qUtf8Printable(error));
            return false;
        }
        // Only success is reported; mSite keeps the path from init(), so the site must be
        // published to the same folder again.
        return !publishLocalSite(mProject.get()).isEmpty();
    }
    bool published(const QString &path) const { return QFileInfo::exists(mSite + path); }

private slots:
    void init();
    void cleanup();
    void aRenamedPageReplacesItsFormerFile();
    void aPhpPageIsServedUnderItsName();
    void aPageUnderConstructionGivesTheNotice();
};

void TestPageSettingsPublication::init()
{
    mProject =
        openForLocalPublication(QFINDTESTDATA("../data/projects/e2e_site"), mProjectDir, mLocal.path());
    QVERIFY(mProject);
    mSite = publishLocalSite(mProject.get());
    QVERIFY(!mSite.isEmpty());
    if (!mSite.endsWith(QLatin1Char('/')))
        mSite += QLatin1Char('/');
    // Shows that the default file exists beforehand, so its absence after a renaming means
    // something.
    for (const QString &folder : LANGUAGE_FOLDERS)
        QVERIFY2(published(folder + ABOUT_UID_NAME + ".html"), qPrintable(folder));
}

void TestPageSettingsPublication::cleanup()
{
    // Destroys the project before the next init(). The assignment there would otherwise open the
    // new project while the old one was still alive.
    mProject.reset();
}

void TestPageSettingsPublication::aRenamedPageReplacesItsFormerFile()
{
    aboutProperties().setCustomPageName(QStringLiteral("about-2"));
    QVERIFY(republish());
    for (const QString &folder : LANGUAGE_FOLDERS) {
        QVERIFY2(published(folder + "about-2.html"), qPrintable(folder));
        QVERIFY2(!published(folder + ABOUT_UID_NAME + ".html"), qPrintable(folder));
    }
}

void TestPageSettingsPublication::aPhpPageIsServedUnderItsName()
{
    aboutProperties().setCustomPageName(QStringLiteral("about-2"));
    aboutProperties().setPageExtension(1);
    QVERIFY(republish());
    for (const QString &folder : LANGUAGE_FOLDERS) {
        const QString file = folder + "about-2.php";
        QVERIFY2(published(file), qPrintable(file));
        QVERIFY2(!published(folder + "about-2.html"), qPrintable(folder));
        QProcess lint;
        // The -l option only parses the file, and PHP exits with a non-zero code on a syntax
        // error.
        lint.start(QStringLiteral("php"), {QStringLiteral("-l"), mSite + file});
        QVERIFY(lint.waitForFinished(60000));
        QVERIFY2(lint.exitCode() == 0, qPrintable(file + "\n" + lint.readAll()));
    }
    PhpServer server(mSite);
    QVERIFY(server.isStarted());
    QNetworkAccessManager network;
    for (const QString &folder : LANGUAGE_FOLDERS) {
        QNetworkReply *reply = network.get(QNetworkRequest(QUrl(server.url(folder + "about-2.php"))));
        // get() returns at once; this wait runs the event loop, without which the reply could not
        // finish.
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), TEST_WAIT_MS);
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        QVERIFY(reply->readAll().contains("<html"));
        reply->deleteLater();
        server.takeLog();
    }
}

void TestPageSettingsPublication::aPageUnderConstructionGivesTheNotice()
{
    aboutProperties().setUnderConstruction(true);
    QVERIFY(republish());
    for (const QString &folder : LANGUAGE_FOLDERS) {
        // No custom name is set in this test, so the notice is expected under the default file
        // name.
        const QByteArray html = fileContent(mSite + folder + ABOUT_UID_NAME + ".html");
        QVERIFY2(html.contains("<title>Page under construction</title>"), qPrintable(folder));
        // The notice must replace the page's content, not just be added to it.
        QVERIFY(!html.contains("blockPagecontainer"));
    }
}

APP_TEST_MAIN(TestPageSettingsPublication)
#include "tst_pagesettingspublication.moc"
