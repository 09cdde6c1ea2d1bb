/*
 * Publishes a shop site with five mail forms into a temporary folder once, then has outside
 * programs judge the files: php, xmllint, node and Apache. initTestCase() alters the fixture
 * project, generates the site and sets mSite, which the tests then read from or serve. Forms
 * travel as SiteForm values, whose script path is asked of the link when needed. runProgram()
 * drives the command line tools and request() the HTTP exchanges with PhpServer or ApacheServer.
 * The mail capture is shared, so a test that looks at mail clears it first.
 */
#include "../generation/FormComponents.h"
#include "AppTestMain.h"
#include "ComponentItems/Ecwid/DataItemEcwid.h"
#include "FileUtils.h"
#include "LocalPublicationFixture.h"
#include "MailCapture.h"
#include "PhpServer.h"
#include "Project/AppSettings.h"
#include "Project/Page.h"
#include "ProjectTestHelpers.h"
#include "ResourceHandlers/StaticResources/StaticWebResourcesHandler.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTcpServer>
#include <QUrlQuery>

namespace {

// Holds both kinds of quotes, then text that PHP would expand inside double quotes: written
// unescaped into a script, it would end the string or be replaced.
const QString HOSTILE_SUBJECT = QStringLiteral("'\"; $x {${x}}");

// Apache serving a folder on a free port of the loopback interface with
// PHP, URL rewriting and every directive of the folder's .htaccess files
// allowed, for the life of the object. It runs from a configuration of its
// own in a temporary folder, never as the system's service; started by
// root it serves as www-data, so the folder must be readable by all.
class ApacheServer
{
public:
    // Blocks until Apache serves or has failed. Each early return leaves isStarted() false, so
    // callers check that before they ask for a URL.
    ApacheServer(const QString &root, const QString &sendmail)
    {
        // Port 0 lets the system pick a free port. The probe must be closed again before Apache
        // can listen on the same number.
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0))
            return;
        mPort = probe.serverPort();
        probe.close();
        const QString modules = QStringLiteral("/usr/lib/apache2/modules/");
        QStringList lines;
        // "rewrite" becomes "LoadModule rewrite_module /usr/lib/apache2/modules/mod_rewrite.so".
        for (const char *module : {"mpm_prefork", "authz_core", "mime", "dir", "rewrite"})
            lines << QStringLiteral("LoadModule %1_module %2mod_%1.so").arg(QLatin1String(module), modules);
        // The PHP module's file name carries its version, hence the pattern. With no match,
        // php_admin_value below is an unknown directive and Apache refuses to start.
        const QStringList php = QDir(modules).entryList({"libphp*.so"});
        if (!php.isEmpty())
            lines << QStringLiteral("LoadModule php_module %1%2").arg(modules, php.first());
        // Configuration, PID file and mutex all lie in this folder, so an Apache already running
        // on the machine shares none of them.
        const QString folder = mConfig.path() + QLatin1Char('/');
        // ErrorLog to stderr and LogLevel notice bring the "resuming normal operations" line to
        // this process, which waits for it. At a stricter level Apache would start without saying
        // so.
        lines << QStringLiteral("Listen 127.0.0.1:%1").arg(mPort) << "ServerName 127.0.0.1"
              << "PidFile " + folder + "httpd.pid"
              << "ErrorLog /dev/stderr"
              << "LogLevel notice"
              << "Mutex file:" + folder + " default"
              << "User www-data"
              << "Group www-data"
              << "StartServers 1"
              << "TypesConfig /etc/mime.types"
              << "DocumentRoot \"" + root + "\""
              << "<Directory \"" + root + "\">"
              << "AllowOverride All"
              << "Require all granted"
              << "</Directory>"
              << "<FilesMatch \"\\.php$\">"
              << "SetHandler application/x-httpd-php"
              << "</FilesMatch>"
              << "php_admin_value sendmail_path \"" + sendmail + "\"";
        if (!FileUtils::writeFileContent(folder + "httpd.conf", lines.join('\n').toUtf8() + '\n'))
            return;
        // Apache logs to stderr while readAll() reads standard output: unmerged, the loop below
        // would never see the line it waits for.
        mProcess.setProcessChannelMode(QProcess::MergedChannels);
        // In a session of its own: stopping, Apache signals its whole
        // process group.
        mProcess.start("setsid", {"/usr/sbin/apache2", "-f", folder + "httpd.conf", "-DFOREGROUND"});
        // The server says when it serves.
        while (!mLog.contains("resuming normal operations") && mProcess.waitForReadyRead(60000))
            mLog += mProcess.readAll();
        // False when Apache ended early or stayed silent for 60 seconds. The limit is on each wait
        // for output, not on the whole start.
        mStarted = mLog.contains("resuming normal operations");
    }
    ~ApacheServer()
    {
        // Asks politely first, so that Apache can stop its children itself; it is killed only
        // after 20 seconds. If the constructor returned early there is no process and these calls
        // do nothing.
        mProcess.terminate();
        if (!mProcess.waitForFinished(20000))
            mProcess.kill();
        // Collects the process after kill(); when it has already finished, this returns at once.
        mProcess.waitForFinished(10000);
    }
    ApacheServer(const ApacheServer &) = delete;
    ApacheServer &operator=(const ApacheServer &) = delete;

    bool isStarted() const { return mStarted; }
    // What Apache wrote until the constructor ended; later output is not added.
    QString log() const { return QString::fromUtf8(mLog); }
    QString url(const QString &relative) const
    {
        return QStringLiteral("http://127.0.0.1:%1/").arg(mPort) + relative;
    }

private:
    // Destroyed after the destructor's body has run, so the folder is still there while Apache
    // stops.
    QTemporaryDir mConfig;
    QProcess mProcess;
    QByteArray mLog;
    quint16 mPort = 0;
    bool mStarted = false;
};

struct HttpAnswer
{
    // Stays 0 when no HTTP answer came, for example on a refused connection, so a comparison with
    // 200 fails.
    int status = 0;
    QByteArray body;
};

// A GET, or a POST of the form fields when some are given.
HttpAnswer request(const QString &url, const QList<QPair<QString, QString>> &fields = {}, bool post = false)
{
    QNetworkAccessManager network;
    QNetworkRequest query{QUrl(url)};
    QNetworkReply *reply = nullptr;
    // The flag alone decides: fields given without it are not sent.
    if (post) {
        // QUrlQuery expects values already encoded. A bare "&" would split a value and a "+" would
        // be read as a space; two spaces travel as "%20%20".
        QUrlQuery form;
        for (const auto &field : fields)
            form.addQueryItem(field.first, QString::fromUtf8(QUrl::toPercentEncoding(field.second)));
        query.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        reply = network.post(query, form.query(QUrl::FullyEncoded).toUtf8());
    } else {
        reply = network.get(query);
    }
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // If the reply had already finished, its signal would not come again and the loop would never
    // quit.
    if (!reply->isFinished())
        loop.exec();
    // Status and body are copied out because the reply does not outlive this call.
    HttpAnswer answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = reply->readAll();
    reply->deleteLater();
    return answer;
}

// Runs a program; its exit code, its output in output.
int runProgram(const QString &program, const QStringList &arguments, QString *output,
               const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // A program that cannot be started also ends up here. One still running is killed when process
    // is destroyed.
    if (!process.waitForFinished(TEST_PAGE_SCRIPT_MS)) {
        *output = program + " did not end";
        return -1;
    }
    *output = QString::fromUtf8(process.readAll());
    // After a crash the exit code means nothing, so -1 stands for it and cannot pass for a
    // success.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// A form of the home page: its link, its script's path.
struct SiteForm
{
    EntityLinkSendForm *link = nullptr;
    // Relative to the site's folder: tests put it after mSite to get a file and after a server's
    // address to get a URL. The link must be set.
    QString script() const { return link->formSyncInstance().formPhpPath(); }
};

} // namespace

// A local publication of a multilingual fixture, checked with the programs
// that meet its special files on a web server: its form scripts pass
// "php -l" and send their mail through PHP's own server, its sitemap is
// valid against the sitemap schema, its language index sends a browser to
// the browser's language, and Apache applies its .htaccess, refuses the
// forms' private settings and runs the forms.
class TestSpecialFilesPeers : public QObject
{
    Q_OBJECT

    ScopedHome mHome;
    // Both folders are declared before mProject, so the project is destroyed while they still
    // exist.
    QTemporaryDir mProjectDir;
    QTemporaryDir mLocal;
    MailCapture mMail;
    std::unique_ptr<Project> mProject;
    QString mSite;
    SiteForm mForm;
    SiteForm mNoRecipient;
    SiteForm mBadRecipient;
    SiteForm mHostileSubject;
    SiteForm mNeverSetType;

    // Gives each form the same two fields, so that forms differ by recipient and subject only.
    SiteForm addForm(const QString &button, const QString &to, const QString &subject = QString())
    {
        SiteForm form;
        form.link = addSendButton(mProject->homePage(), button, {"Name", "email"});
        form.link->sendProperties().setFieldTo(to);
        form.link->sendProperties().setFieldMailObject(subject);
        return form;
    }

private slots:
    void initTestCase();
    void formScriptsAreValidPhp();
    void formsAnswerPosts_data();
    void formsAnswerPosts();
    void sitemapIsValid();
    void indexSendsTheBrowserToItsLanguage_data();
    void indexSendsTheBrowserToItsLanguage();
    void apacheAppliesTheSiteRules();
};

void TestSpecialFilesPeers::initTestCase()
{
    registerFormComponents();
    mProject =
        openForLocalPublication(QFINDTESTDATA("../data/projects/e2e_site"), mProjectDir, mLocal.path());
    QVERIFY(mProject);

    // Four languages, two of them English.
    ProjectLangSettings &languages = mProject->langSettings();
    // The order counts: "fr" comes first and serves browsers with no language, and "en_US"
    // precedes "en", which makes it the first English for en-GB.
    languages.entries().clear();
    for (const QString code : {"fr", "en_US", "en", "pt_BR"}) {
        ProjectLangSettingsEntry entry(code);
        entry.setIsoCode(code.toLower());
        QString error;
        QVERIFY2(languages.addEntry(entry, &error), qPrintable(error));
    }
    ProjectData &data = mProject->projectData();
    setNewUpdateUuid(&data.multilangPageIndex());
    // The sitemap's addresses start with this one, although the test servers answer on the
    // loopback interface.
    data.publicationSettings().serverSettings().setPublicAddress(QStringLiteral("https://shop.example.test"));
    data.sitemapProperties().setEnabled(true);
    setNewUpdateUuid(&data.sitemapSyncInstance());
    data.htaccess().content().setEnabled(true);
    // Lets a shop path such as en/store/x, which is no page of its own, answer with the shop's
    // content.
    data.htaccess().setEcwidCleanUrlActivated(true);
    setNewUpdateUuid(&data.htaccessSyncInstance());

    // The home page holds the online shop and the forms.
    Page *home = mProject->homePage();
    home->pageData()->items().append(new DataItemEcwid);
    // The cases rely on these two: a blank Name is refused, and the email value becomes the
    // Reply-To address.
    addInput(home, "Name", false, true);
    addInput(home, "email", true);
    mForm = addForm("form", "shop@example.test");
    mNoRecipient = addForm("norecipient", QString());
    mBadRecipient = addForm("badrecipient", "x");
    mHostileSubject = addForm("hostile", "shop@example.test", HOSTILE_SUBJECT);
    mNeverSetType = addForm("neverset", "shop@example.test");
    // The type is changed in the saved text. The pattern must match that text exactly, otherwise
    // replace() changes nothing and the form keeps type 0.
    QString text = mNeverSetType.link->sendProperties().toString();
    text.replace("<type_send>0</type_send>", "<type_send>-1</type_send>");
    QVERIFY(mNeverSetType.link->sendProperties().fromString(text));

    // Comes after all the settings: the tests look at the generated files, which a later change to
    // the project does not reach.
    SynchronizationProjectContext run;
    run.setGenerationType(Project::GENERATION_LOCAL);
    run.setLanguages(languages, languages.activeLanguageCodes());
    QVERIFY2(run.exec(mProject.get(), AppSettings::instance(), nullptr), qPrintable(run.errorMessage()));
    mSite = mProject->generationFolderPath(Project::GENERATION_LOCAL);
    // A failure in initTestCase() makes Qt Test skip the test functions, so a site without its
    // mail library stops here.
    QVERIFY(QFileInfo::exists(mSite + "trvo_res/libs/phpmailer/src/PHPMailer.php"));
    QVERIFY(mMail.isReady());
}

void TestSpecialFilesPeers::formScriptsAreValidPhp()
{
    for (const SiteForm &form : {mForm, mNoRecipient, mBadRecipient, mHostileSubject, mNeverSetType}) {
        // Keeps everything up to and including the last slash: "a/b/form.php" gives "a/b/".
        const QString folder = mSite + form.script().left(form.script().lastIndexOf('/') + 1);
        for (const QString &file : {folder + "form.php", folder + "private/mail_settings.php"}) {
            QString output;
            // "php -l" only parses: nothing is executed and no mail leaves.
            QVERIFY2(runProgram("php", {"-l", file}, &output) == 0, qPrintable(file + "\n" + output));
        }
    }
}

void TestSpecialFilesPeers::formsAnswerPosts_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("mailParts"); // empty: no mail

    const QString sent = QStringLiteral("{\"success\":true,\"message\":\"\"}");
    // Two spaces, not an empty string: a field of blanks must count as empty.
    QTest::newRow("an empty mandatory field is refused")
        << "form"
        << "  "
        << "{\"success\":false,\"message\":\"Invalid message ! (mandatory constraint)\"}" << QStringList();
    QTest::newRow("a post mails the fields, replying to the e-mail field")
        << "form"
        << "Bob" << sent
        << QStringList{"Name\n---------------\nBob\n\nemail\n---------------\nbob@example.test\n\n",
                       "Reply-To: bob@example.test", "To: shop@example.test"};
    QTest::newRow("no recipient") << "norecipient"
                                  << "Bob"
                                  << "{\"success\":false,\"message\":\"No email\"}" << QStringList();
    QTest::newRow("a bad recipient") << "badrecipient"
                                     << "Bob"
                                     << "{\"success\":false,\"message\":\"Invalid email ! (x)\"}"
                                     << QStringList();
    // The line end after the subject makes sure that nothing was added behind it.
    QTest::newRow("a subject is sent as it stands")
        << "hostile"
        << "Bob" << sent << QStringList{"Subject: " + HOSTILE_SUBJECT + "\n"};
    QTest::newRow("a sending type never set uses the built-in mailer") << "neverset"
                                                                       << "Bob" << sent << QStringList{"Bob"};
}

void TestSpecialFilesPeers::formsAnswerPosts()
{
    QFETCH(QString, form);
    QFETCH(QString, name);
    QFETCH(QString, answer);
    QFETCH(QStringList, mailParts);
    // Rows name their form by text. Each name must be a key here, since value() would otherwise
    // return a SiteForm with a null link, which script() follows.
    const QMap<QString, SiteForm> forms{{"form", mForm},
                                        {"norecipient", mNoRecipient},
                                        {"badrecipient", mBadRecipient},
                                        {"hostile", mHostileSubject},
                                        {"neverset", mNeverSetType}};
    PhpServer server(mSite, {mMail.sendmailSetting()});
    QVERIFY(server.isStarted());
    // Without this, mail from the previous row would still be there and a row expecting none would
    // fail.
    mMail.clear();
    const HttpAnswer reply = request(server.url(forms.value(form).script()),
                                     {{"Name", name}, {"email", "bob@example.test"}}, true);
    // Refusals answer 200 too; only the JSON body tells them from a success.
    QCOMPARE(reply.status, 200);
    QCOMPARE(QString::fromUtf8(reply.body), answer);
    // Checked both ways: a refused post must leave no mail, not merely a different one.
    QCOMPARE(mMail.hasMail(), !mailParts.isEmpty());
    const QString sent = mMail.mail();
    for (const QString &part : mailParts)
        QVERIFY2(sent.contains(part), qPrintable(sent));
}

void TestSpecialFilesPeers::sitemapIsValid()
{
    QTemporaryDir schemas;
    const QString sitemapSchema = QStringLiteral(TRVO_SITEMAP_SCHEMA);
    QVERIFY2(QFileInfo::exists(sitemapSchema), "the sitemap schema is missing: run ./scripts/setup");
    // The schemas are gathered in one folder under fixed names, and xmllint is given only
    // sitemap_check.xsd.
    QVERIFY(QFile::copy(sitemapSchema, schemas.filePath("sitemap.xsd")));
    for (const QString file : {"sitemap_check.xsd", "xhtml_link.xsd"})
        QVERIFY(QFile::copy(QFINDTESTDATA("../data/sitemap/" + file), schemas.filePath(file)));
    QString output;
    QVERIFY2(runProgram("xmllint",
                        {"--noout", "--schema", schemas.filePath("sitemap_check.xsd"), mSite + "sitemap.xml"},
                        &output) == 0,
             qPrintable(output));
    // A valid sitemap may still list the wrong pages, so its contents are counted as well.
    const QString sitemap = QString::fromUtf8(fileContent(mSite + "sitemap.xml"));
    // Three pages, each in its first language and three alternates.
    QCOMPARE(sitemap.count("<loc>"), 3);
    // Three pages with three alternates each make nine links.
    QCOMPARE(sitemap.count("<xhtml:link "), 9);
    QVERIFY(sitemap.contains("hreflang=\"pt-br\""));
    // Equal to the count of all "<loc>" above, so no address lacks the public one.
    QCOMPARE(sitemap.count("<loc>https://shop.example.test/"), 3);
}

void TestSpecialFilesPeers::indexSendsTheBrowserToItsLanguage_data()
{
    QTest::addColumn<QStringList>("browserLanguages");
    QTest::addColumn<QString>("reached");
    QTest::newRow("pt-BR: the language of that country") << QStringList{"pt-BR"} << "/pt/index.html";
    // The browser's order wins over the site's: en-GB has no exact match, yet an English page is
    // preferred to the exact "fr" that follows it.
    QTest::newRow("en-GB: the first English") << QStringList{"en-GB", "fr"} << "/en_us/index.html";
    // An exact match beats the site's order, in which "en_US" comes before "en".
    QTest::newRow("an exact match") << QStringList{"en"} << "/en/index.html";
    QTest::newRow("no language: the first language") << QStringList{} << "/fr/index.html";
}

void TestSpecialFilesPeers::indexSendsTheBrowserToItsLanguage()
{
    QFETCH(QStringList, browserLanguages);
    QFETCH(QString, reached);
    PhpServer server(mSite);
    QVERIFY(server.isStarted());
    QTemporaryDir profile;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Lets node find the modules that the script loads from outside its own folder.
    environment.insert("NODE_PATH", QStringLiteral(E2E_NODE_MODULES));
    QString output;
    // The browser's languages come last because their number varies, down to none.
    const int code = runProgram("node",
                                QStringList{QFINDTESTDATA("language_redirect.js"), server.url("index.html"),
                                            profile.path(), reached} +
                                    browserLanguages,
                                &output, environment);
    QVERIFY2(code == 0, qPrintable(output));
    // Error output is merged in, so anything printed besides the path fails this comparison.
    QCOMPARE(output.trimmed(), reached);
}

void TestSpecialFilesPeers::apacheAppliesTheSiteRules()
{
    QVERIFY2(QFileInfo::exists("/usr/sbin/apache2"), "Apache is missing: run ./scripts/setup");
    // Apache serves as another user: the temporary folders must be open to it.
    const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                      QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                      QFileDevice::ExeOther;
    // QTemporaryDir creates folders that only their owner may enter.
    QVERIFY(QFile::setPermissions(mLocal.path(), open));
    // Write access as well, since the mail command run by PHP stores the mail there as Apache's
    // user.
    QVERIFY(QFile::setPermissions(mMail.folder(), open | QFileDevice::WriteOther | QFileDevice::WriteGroup));
    ApacheServer apache(QDir(mSite).absolutePath(), mMail.sendmail());
    QVERIFY2(apache.isStarted(), qPrintable(apache.log()));

    const HttpAnswer shop = request(apache.url("en/store/x"));
    QCOMPARE(shop.status, 200);
    // Compared with the file itself, so a status 200 with some other page does not pass.
    QCOMPARE(shop.body, fileContent(mSite + "en/.shop_content"));
    QVERIFY(shop.body.contains("trvoWrapper_ecwid"));

    const QString folder = mForm.script().left(mForm.script().lastIndexOf('/') + 1);
    // 403 and not 404: the file is there, as formScriptsAreValidPhp() needs it too, and Apache
    // refuses it.
    QCOMPARE(request(apache.url(folder + "private/mail_settings.php")).status, 403);

    // The mail of an earlier test is not the server's to replace.
    mMail.clear();
    const HttpAnswer post =
        request(apache.url(mForm.script()), {{"Name", "Bob"}, {"email", "bob@example.test"}}, true);
    QCOMPARE(post.status, 200);
    // A body that is not JSON gives an empty object, hence false, and the message then shows it
    // with Apache's log.
    QVERIFY2(QJsonDocument::fromJson(post.body).object().value("success").toBool(),
             qPrintable(post.body + "\n" + apache.log()));
    QVERIFY(mMail.mail().contains("Name\n---------------\nBob\n\n"));
}

APP_TEST_MAIN(TestSpecialFilesPeers)
#include "tst_specialfilespeers.moc"
