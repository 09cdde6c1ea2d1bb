/*
 * Publishes a project with two protected pages in two languages, serves the result through PHP and
 * checks over HTTP who gets to see the page text. initTestCase() sets up the accounts, the pages,
 * a first publication and the server, and the tests then share them. Each test plays its browsers
 * with Visitor objects, which start without cookies and so without a session. Qt Test runs the
 * slots in the order of their declaration, and the last one changes Bob's password and publishes
 * again, so a test that signs in with his former password has to stand before it.
 */
#include "AppTestMain.h"
#include "DatasMultiPart/PageData.h"
#include "FileUtils.h"
#include "LocalPublicationFixture.h"
#include "PhpServer.h"
#include "Project/AppSettings.h"
#include "Project/Page.h"
#include "ProjectTestHelpers.h"
#include "ResourceHandlers/StaticResources/StaticWebResourcesHandler.h"
#include "WebMessages/TrVoWebMessagesMgr.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QDirIterator>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QUrlQuery>

#include <memory>

namespace {

// Set as the title of both protected pages: finding it in an answer is how the tests tell the page
// itself from the login form.
const QString PAGE_TEXT = QStringLiteral("PROTECTED-PAGE-TEXT");
// The accented letters also check the encoding, because wait() decodes the body as UTF-8 and
// another encoding would not match.
const QString FRENCH_ERROR = QStringLiteral("Accès refusé, réessayez");
const QString SESSION_COOKIE = QStringLiteral("zq_restrict_session");

// One answer of the site.
struct Answer
{
    // Stays 0 when no HTTP answer came, so a dead server fails the status checks instead of
    // passing for a refusal.
    int status = 0;
    QString body;
    QByteArray location;
    QByteArray setCookie;
};

// A visitor of the site: a browser's cookie jar and its requests.
class Visitor
{
public:
    Answer get(const QUrl &url) { return wait(mNetwork.get(QNetworkRequest(url))); }
    // Callers compare the status with 303, so the network manager must hand back the redirect
    // itself and not the page it leads to.
    Answer post(const QUrl &url, const QString &login, const QString &password, const QString &token)
    {
        QUrlQuery form;
        form.addQueryItem(QStringLiteral("zq_login"), login);
        form.addQueryItem(QStringLiteral("zq_password"), password);
        form.addQueryItem(QStringLiteral("zq_token"), token);
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QStringLiteral("application/x-www-form-urlencoded"));
        // The encoded form keeps an "&" or "=" inside a value from being read as a field
        // separator.
        return wait(mNetwork.post(request, form.toString(QUrl::FullyEncoded).toUtf8()));
    }
    // Gives an empty string when the jar holds no session cookie for this address; cookiesForUrl()
    // leaves out those of another host or path.
    QString sessionId(const QUrl &url) const
    {
        const QList<QNetworkCookie> cookies = mNetwork.cookieJar()->cookiesForUrl(url);
        for (const QNetworkCookie &cookie : cookies)
            if (cookie.name() == SESSION_COOKIE.toUtf8())
                return QString::fromLatin1(cookie.value());
        return QString();
    }
    // Signs in through the form of the page: the answer to the sign-in post.
    Answer signIn(const QUrl &url, const QString &login, const QString &password)
    {
        // The form is fetched first for its token, and any cookie sent with it enters the jar, so
        // that the post belongs to the same session.
        const Answer form = get(url);
        return post(url, login, password, formToken(form.body));
    }
    static QString formToken(const QString &body)
    {
        // Expects the name right before the value, and lower-case hexadecimal digits: value="3fa9"
        // gives "3fa9". Without a match captured(1) is empty, and the post then carries an empty
        // token.
        static const QRegularExpression token(QStringLiteral("name=\"zq_token\" value=\"([0-9a-f]+)\""));
        return token.match(body).captured(1);
    }

private:
    static Answer wait(QNetworkReply *reply)
    {
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // A reply that has already finished will not emit finished() again, so entering the loop
        // then would block for good.
        if (!reply->isFinished())
            loop.exec();
        Answer answer;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.body = QString::fromUtf8(reply->readAll());
        answer.location = reply->rawHeader("Location");
        answer.setCookie = reply->rawHeader("Set-Cookie");
        // The manager leaves the reply to its caller; everything needed has been copied into the
        // answer by now.
        reply->deleteLater();
        return answer;
    }

    // Its cookie jar carries the session from one request to the next, so a second Visitor is like
    // a second browser.
    QNetworkAccessManager mNetwork;
};

} // namespace

// Protected pages of a local publication served by PHP's own web server
// on the loopback interface: only their accounts get through the login
// form, with a session cookie the browser's scripts cannot read.
class TestRestrictedAccess : public QObject
{
    Q_OBJECT

    ScopedHome mHome;
    QTemporaryDir mProjectDir;
    QTemporaryDir mLocal;
    // PHP keeps its session files here, apart from the published site, so a new publication does
    // not remove them.
    QTemporaryDir mSessions;
    std::unique_ptr<Project> mProject;
    std::unique_ptr<PhpServer> mServer;
    // File names are appended to it directly, so it has to end with a slash.
    QString mSite;
    // The page allowed to Bob and the group Staff, and the one allowed to Alice.
    QString mHomeFile;
    // A bare file name, valid at the site root for French and under "en/" for English.
    QString mAliceFile;

    QUrl url(const QString &relative) const { return QUrl(mServer->url(relative)); }
    bool publish()
    {
        SynchronizationProjectContext run;
        // Has to be the same type as in the generationFolderPath(3) call of initTestCase(), which
        // tells the tests where the site is.
        run.setGenerationType(3);
        run.setLanguages(mProject->langSettings(), mProject->langSettings().activeLanguageCodes());
        const bool done = run.exec(mProject.get(), AppSettings::instance(), nullptr);
        if (!done)
            qWarning("%s", qPrintable(run.errorMessage()));
        return done;
    }
    // The index follows the list given to setAccounts(): 0 is Bob, 1 Alice, 2 Carol, 3 Staff.
    // Changes made through the reference have to reach the project, and the index is not checked.
    RestrictedAccount &account(int index)
    {
        return mProject->projectData().restrictedAccess().accounts()[index];
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void theScriptsAreValidPhp();
    void signingIn_data();
    void signingIn();
    void onlyTheAccountsOfThePageGetIn_data();
    void onlyTheAccountsOfThePageGetIn();
    void nothingIsShownWithoutTheAccessData();
    void aNewPasswordEndsTheFormerSessions();
};

void TestRestrictedAccess::initTestCase()
{
    mProject =
        openForLocalPublication(QFINDTESTDATA("../data/projects/e2e_site"), mProjectDir, mLocal.path());
    QVERIFY(mProject);
    // French pages at the site root, English ones in "en/".
    mProject->langSettings().setTypeMultilangFolders(1);

    RestrictedAccount bob, alice, carol, staff;
    // Written with a capital while the tests sign in as "bob" and "BOB", so they also check that
    // case does not matter in a login.
    bob.setLogin(QStringLiteral("Bob"));
    QVERIFY(bob.password().setValue(QStringLiteral("bob-password")));
    alice.setLogin(QStringLiteral("alice"));
    QVERIFY(alice.password().setValue(QStringLiteral("alice-password")));
    carol.setLogin(QStringLiteral("carol"));
    QVERIFY(carol.password().setValue(QStringLiteral("carol-password")));
    staff.setType(RestrictedAccount::GROUP);
    staff.setLogin(QStringLiteral("Staff"));
    // Groups hold the UIDs of their members. No page lists Carol's own UID, so she can get in
    // through Staff alone.
    staff.setGroupMembers({carol.getUID()});
    mProject->projectData().restrictedAccess().setAccounts({bob, alice, carol, staff});
    // Only French gets its own message; the English case of signingIn() expects the built-in text.
    mProject->projectData().localizedMessages().errorAuthentication().setPlainText(QStringLiteral("fr"),
                                                                                   FRENCH_ERROR);

    Page *home = mProject->homePage();
    QVERIFY(home);
    Page *other = nullptr;
    for (Page *page : mProject->pages())
        if (page != home && !other)
            other = page;
    QVERIFY(other);
    for (Page *page : {home, other}) {
        PagePropertiesDatas &properties = page->pageData()->properties();
        for (const char *lang : {"fr", "en"})
            properties.metaTitle().setPlainText(QLatin1String(lang), PAGE_TEXT);
        properties.restrictedAccess().setEnabled(true);
        properties.restrictedAccess().setEntries(page == home ? QStringList{bob.getUID(), staff.getUID()}
                                                              : QStringList{alice.getUID()});
        page->setModified();
    }
    QVERIFY(publish());
    mSite = mProject->generationFolderPath(3);
    mHomeFile = QStringLiteral("index.php");
    QVERIFY(QFileInfo::exists(mSite + mHomeFile));
    QVERIFY(QFileInfo::exists(mSite + "en/index.php"));
    // The iterator does not enter subfolders, so "en/" and "trvo_res/" are left out. The one other
    // PHP page at the root is taken for Alice's; with several, the last one visited would win.
    QDirIterator it(mSite, {"*.php"}, QDir::Files);
    while (it.hasNext()) {
        const QString name = QFileInfo(it.next()).fileName();
        if (name != mHomeFile)
            mAliceFile = name;
    }
    QVERIFY(!mAliceFile.isEmpty());

    mServer = std::make_unique<PhpServer>(
        mSite, QStringList{QStringLiteral("session.save_path=") + mSessions.path(),
                           // A script cache sees the files a publication replaces at once.
                           QStringLiteral("opcache.revalidate_freq=0")});
    QVERIFY(mServer->isStarted());
}

void TestRestrictedAccess::cleanupTestCase()
{
    // Stops the server before the temporary folders it works in are deleted with the test object.
    mServer.reset();
}

void TestRestrictedAccess::theScriptsAreValidPhp()
{
    const QStringList files = {"trvo_res/generated/trvoCommonPhpPage.php",
                               "trvo_res/standard/php/zqCommonPhpPage.php",
                               "trvo_res/standard/php/zqRestrictAccessFct.php",
                               mHomeFile,
                               "en/index.php",
                               mAliceFile,
                               "en/" + mAliceFile};
    for (const QString &file : files) {
        QVERIFY2(QFileInfo::exists(mSite + file), qPrintable(file));
        QProcess lint;
        // "php -l" parses a script without running it and exits with a code other than 0 on a
        // syntax error.
        lint.start(QStringLiteral("php"), {QStringLiteral("-l"), mSite + file});
        QVERIFY(lint.waitForFinished(60000));
        QVERIFY2(lint.exitCode() == 0, qPrintable(file + "\n" + lint.readAll()));
    }
}

void TestRestrictedAccess::signingIn_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("error");
    // mHomeFile is already filled in, as Qt Test calls initTestCase() before the data functions.
    QTest::newRow("a page at the site root, in French") << mHomeFile << FRENCH_ERROR;
    QTest::newRow("a page in a language folder, in English")
        << "en/index.php" << TrVoWebMessagesMgr::text(TrVoWebMessagesMgr::RESTRICT_AUTH_FAILED, "en");
}

void TestRestrictedAccess::signingIn()
{
    QFETCH(QString, page);
    QFETCH(QString, error);
    Visitor visitor;
    const Answer form = visitor.get(url(page));
    QCOMPARE(form.status, 401);
    QVERIFY(form.body.contains(QStringLiteral("name=\"zq_password\"")));
    QVERIFY(!form.body.contains(PAGE_TEXT));
    QVERIFY(form.body.contains(QStringLiteral("name=\"zq_login\"")));

    // The right login with a wrong password, sent with the token of the form just shown.
    const Answer wrong = visitor.post(url(page), "bob", "not-the-password", Visitor::formToken(form.body));
    QCOMPARE(wrong.status, 401);
    QVERIFY2(wrong.body.contains(error.toHtmlEscaped()), qPrintable(wrong.body));
    QVERIFY(!wrong.body.contains(PAGE_TEXT));

    // The refused visitor already has a session. Its id must change on signing in, so that an id
    // known beforehand opens nothing.
    const QString before = visitor.sessionId(url(page));
    QVERIFY(!before.isEmpty());
    // The form shown again after the refusal supplies the token for this second try.
    const Answer right = visitor.post(url(page), "BOB", "bob-password", Visitor::formToken(wrong.body));
    QCOMPARE(right.status, 303);
    // The redirect is a path from the server root: "en/index.php" gives "/en/index.php". With 303
    // the browser asks for it by GET, so reloading the page does not send the password again.
    QCOMPARE(right.location, QByteArray("/") + page.toUtf8());
    QVERIFY2(right.setCookie.contains("HttpOnly"), right.setCookie.constData());
    QVERIFY2(right.setCookie.contains("SameSite=Lax"), right.setCookie.constData());
    QVERIFY(!right.body.contains(PAGE_TEXT));
    const QString after = visitor.sessionId(url(page));
    QVERIFY(!after.isEmpty());
    QVERIFY(after != before);

    const Answer shown = visitor.get(url(page));
    QCOMPARE(shown.status, 200);
    QVERIFY(shown.body.contains(PAGE_TEXT));
}

void TestRestrictedAccess::onlyTheAccountsOfThePageGetIn_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("admitted");
    QTest::newRow("a user of the page") << "bob"
                                        << "bob-password" << true;
    QTest::newRow("a member of a group of the page") << "carol"
                                                     << "carol-password" << true;
    // The password is right here, so the refusal comes from the page's own list and not from the
    // sign-in check.
    QTest::newRow("a valid user the page does not allow") << "alice"
                                                          << "alice-password" << false;
    QTest::newRow("a group's name is no login") << "staff"
                                                << "bob-password" << false;
}

void TestRestrictedAccess::onlyTheAccountsOfThePageGetIn()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(bool, admitted);
    Visitor visitor;
    // The answer to the post is left aside: what counts is what the next GET shows with the
    // cookies the visitor now holds.
    visitor.signIn(url(mHomeFile), login, password);
    const Answer page = visitor.get(url(mHomeFile));
    QCOMPARE(page.body.contains(PAGE_TEXT), admitted);
    QCOMPARE(page.status, admitted ? 200 : 401);
}

void TestRestrictedAccess::nothingIsShownWithoutTheAccessData()
{
    Visitor visitor;
    const Answer direct = visitor.get(url("trvo_res/standard/php/zqRestrictAccessFct.php"));
    QVERIFY(direct.status >= 400);
    QVERIFY(!direct.body.contains(QStringLiteral("zq_password")));

    // Alice's page, signed in, then its common file gone.
    const Answer signedIn = visitor.signIn(url(mAliceFile), "alice", "alice-password");
    QCOMPARE(signedIn.status, 303);
    // Shows that the session works, so the later failure can come from the missing file alone.
    QVERIFY(visitor.get(url(mAliceFile)).body.contains(PAGE_TEXT));
    const QString common = mSite + "trvo_res/generated/trvoCommonPhpPage.php";
    QVERIFY(QFile::rename(common, common + ".away"));
    const Answer missing = visitor.get(url(mAliceFile));
    // Put back before the answer is checked: a failing QVERIFY leaves the function at once, and
    // the next test needs this file.
    QVERIFY(QFile::rename(common + ".away", common));
    QVERIFY(missing.status >= 500);
    QVERIFY(!missing.body.contains(PAGE_TEXT));
}

void TestRestrictedAccess::aNewPasswordEndsTheFormerSessions()
{
    Visitor visitor;
    QCOMPARE(visitor.signIn(url(mHomeFile), "bob", "bob-password").status, 303);
    QVERIFY(visitor.get(url(mHomeFile)).body.contains(PAGE_TEXT));

    // What the project settings dialog does when an account changes.
    QVERIFY(account(0).password().setValue(QStringLiteral("bob-new-password")));
    // The account changes without a page being modified, so the common PHP data is given a new
    // update id for the publication that follows.
    setNewUpdateUuid(&mProject->projectData().pageCommonPhpSyncInstance());
    QVERIFY(publish());

    // The visitor still sends the cookie of the session opened with the former password.
    const Answer refused = visitor.get(url(mHomeFile));
    QCOMPARE(refused.status, 401);
    QVERIFY(!refused.body.contains(PAGE_TEXT));
    QCOMPARE(visitor.post(url(mHomeFile), "bob", "bob-password", Visitor::formToken(refused.body)).status,
             401);
    // A new cookie jar, so that this sign-in owes nothing to the earlier session.
    Visitor again;
    QCOMPARE(again.signIn(url(mHomeFile), "bob", "bob-new-password").status, 303);
    QVERIFY(again.get(url(mHomeFile)).body.contains(PAGE_TEXT));
}

APP_TEST_MAIN(TestRestrictedAccess)
#include "tst_restrictedaccess.moc"
