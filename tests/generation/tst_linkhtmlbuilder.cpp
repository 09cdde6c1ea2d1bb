#include "AppTestMain.h"
#include "ImageSite.h"
#include "LinkModel/EntityLinkFile.h"
#include "LinkModel/EntityLinkMail.h"
#include "LinkModel/EntityUrl_www.h"
#include "LinkModel/LinkHtmlBuilder.h"

// The attributes of a link's a element in a generated page, and in the
// editor's web views, where no link navigates.
class TestLinkHtmlBuilder : public QObject
{
    Q_OBJECT

private slots:
    void attributes_data();
    void attributes();
    void wrapAnchor();
    void fileSource();
};

void TestLinkHtmlBuilder::attributes_data()
{
    QTest::addColumn<int>("generationType");
    QTest::addColumn<int>("linkType");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("noFollow");
    QTest::addColumn<QString>("attributes");
    const int local = Project::GENERATION_LOCAL;
    QTest::newRow("URL in a new window") << local << int(LINK_URL) << "https://example.org/a" << QString()
                                         << false << "href=\"https://example.org/a\" target=\"_blank\" ";
    QTest::newRow("URL values are escaped")
        << local << int(LINK_URL) << "https://example.org/?q=\"x\"&a='b'" << QString() << true
        << "href=\"https://example.org/?q=&quot;x&quot;&amp;a=&#39;b&#39;\" target=\"_blank\" "
           "rel=\"nofollow\" ";
    QTest::newRow("relative address") << local << int(LINK_URL) << "contact.html#map" << QString() << false
                                      << "href=\"contact.html#map\" target=\"_blank\" ";
    QTest::newRow("mail address") << local << int(LINK_URL) << "mailto:team@example.org" << QString() << false
                                  << "href=\"mailto:team@example.org\" target=\"_blank\" ";
    QTest::newRow("script address gives no link")
        << local << int(LINK_URL) << "javascript:alert(1)" << QString() << false << QString();
    QTest::newRow("script address in capitals behind blanks gives no link")
        << local << int(LINK_URL) << " \tJavaScript:alert(1)" << QString() << false << QString();
    QTest::newRow("script address broken by a tab gives no link")
        << local << int(LINK_URL) << "java\tscript:alert(1)" << QString() << false << QString();
    QTest::newRow("VBScript address gives no link")
        << local << int(LINK_URL) << "vbscript:msgbox(1)" << QString() << false << QString();
    QTest::newRow("inline data gives no link")
        << local << int(LINK_URL) << "data:text/html,<script>alert(1)</script>" << QString() << false
        << QString();
    QTest::newRow("refused address keeps its script")
        << local << int(LINK_URL) << "javascript:alert(1)"
        << "go()" << false << "href=\"javascript:void(0)\" onclick=\"go()\" ";
    QTest::newRow("phone number as typed")
        << local << int(LINK_MAIL) << "+33 1 23" << QString() << false << "href=\"tel:+33 1 23\" ";
    QTest::newRow("file to download") << local << int(LINK_FILE) << "doc" << QString() << false
                                      << "href=\"../trvo_res/Files/doc.pdf\" download=\"doc.pdf\" ";
    QTest::newRow("file removed from the project")
        << local << int(LINK_FILE) << "gone" << QString() << false << QString();
    // The quotes the script gets are character references in the attribute,
    // read back as quotes by the browser.
    QTest::newRow("script with double quotes")
        << local << int(LINK_NONE) << QString() << "alert(\"hi\")" << false
        << "href=\"javascript:void(0)\" onclick=\"alert(&#39;hi&#39;)\" ";
    QTest::newRow("no link, no script, no follow")
        << local << int(LINK_NONE) << QString() << QString() << true << QString();
    QTest::newRow("editor view: URL gives nothing")
        << 4 << int(LINK_URL) << "https://example.org/a" << QString() << false << QString();
    QTest::newRow("editor view: script kept")
        << 4 << int(LINK_URL) << "https://example.org/a"
        << "go()" << false << "href=\"javascript:void(0)\" onclick=\"go()\" ";
}

void TestLinkHtmlBuilder::attributes()
{
    QFETCH(int, generationType);
    QFETCH(int, linkType);
    QFETCH(QString, value);
    QFETCH(QString, script);
    QFETCH(bool, noFollow);
    QFETCH(QString, attributes);
    ImageSite site({"960"});
    QTemporaryDir sources;
    const QString document = sources.filePath(QStringLiteral("doc.pdf"));
    QVERIFY(writeFile(document, "%PDF-1.4\n"));
    const QString fileUid = site.importResource(document, RefResourceFileEntry::TYPE_FILE);
    QVERIFY(!fileUid.isEmpty());

    EntityLink link;
    link.setType(linkType);
    link.setNoFollow(noFollow);
    link.actionJs().setScript(script);
    if (linkType == LINK_URL) {
        auto *url = new EntityUrl_www;
        url->setUrl(value);
        link.setTarget(url);
    } else if (linkType == LINK_MAIL) {
        auto *mail = new EntityLinkMail;
        mail->setDeviceType(EntityLinkMail::DEVICE_PHONE);
        mail->setMail(value);
        link.setTarget(mail);
    } else if (linkType == LINK_FILE) {
        auto *file = new EntityLinkFile;
        file->file().setUuidRes(value == QLatin1String("doc") ? fileUid : QStringLiteral("0123456789abcdef"));
        link.setTarget(file);
    }
    ImageSite::Generation generation(site.project.get(), generationType, QStringLiteral("fr"));
    LinkHtmlBuilder builder(&generation.components());
    QCOMPARE(builder.attributes(link), attributes);
}

void TestLinkHtmlBuilder::wrapAnchor()
{
    ImageSite site({"960"});
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("fr"));
    LinkHtmlBuilder builder(&generation.components());
    EntityLink link;
    QCOMPARE(builder.wrapAnchor(link, QStringLiteral("<img>")), QStringLiteral("<img>"));
    link.setType(LINK_URL);
    auto *url = new EntityUrl_www;
    url->setUrl(QStringLiteral("https://example.org/%1"));
    url->setOpenNewWindow(false);
    link.setTarget(url);
    QCOMPARE(builder.wrapAnchor(link, QStringLiteral("<img>")),
             QStringLiteral("<a href=\"https://example.org/%1\"  ><img></a>"));
}

void TestLinkHtmlBuilder::fileSource()
{
    ImageSite site({"960"});
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("fr"));
    LinkHtmlBuilder builder(&generation.components());
    WebFileSource file;
    file.setUuidRes(QStringLiteral("0123456789abcdef"));
    QVERIFY(!builder.setFileSource(file));
    QVERIFY(builder.href().isEmpty());
}

APP_TEST_MAIN(TestLinkHtmlBuilder)
#include "tst_linkhtmlbuilder.moc"
