#include "AppTestMain.h"
#include "ComponentItems/Color/DataItemColor.h"
#include "ComponentItems/WebAnchor/DataWebAnchor.h"
#include "ImageSite.h"
#include "LinkModel/EntityLinkFile.h"
#include "LinkModel/EntityLinkMail.h"
#include "LinkModel/EntityLinkSendForm.h"
#include "LinkModel/EntityRefAnchor.h"
#include "LinkModel/EntityRefPage.h"
#include "LinkModel/EntitySwitchLang.h"
#include "LinkModel/EntityUrl_www.h"
#include "LinkModel/LinkHtmlBuilder.h"
#include "LogCapture.h"
#include "Project/PageTemplate.h"

namespace {

// The fixture site with two pages named "contact" and "links". Contact holds
// the anchors "Nos Équipes" (900 px down), "Contact", "contact!" and an
// unlabelled one; the master layer holds "Haut".
class AnchorSite : public ImageSite
{
public:
    AnchorSite() : ImageSite({"320", "960"})
    {
        for (Page *page : project->pages()) {
            if (page == project->homePage())
                continue;
            (contact ? links : contact) = page;
        }
        contact->pageData()->properties().setCustomPageName(QStringLiteral("contact"));
        links->pageData()->properties().setCustomPageName(QStringLiteral("links"));
        addAnchor(contact->pageData(), QStringLiteral("Nos Équipes"))
            ->verticalData(ScreenKey(ScreenResponsive(QStringLiteral("960"))))
            ->setVerticalPos(900);
        addAnchor(contact->pageData(), QStringLiteral("Contact"));
        addAnchor(contact->pageData(), QStringLiteral("contact!"));
        addAnchor(contact->pageData(), QString());
        if (PageTemplate *master = contact->masterTemplate())
            addAnchor(master->pageData(), QStringLiteral("Haut"));
    }

    // The uid of the anchor with the label; "top" and any other text as they are.
    QString anchorUid(const QString &label) const { return anchors.value(label, label); }

    Page *contact = nullptr;
    Page *links = nullptr;
    QMap<QString, QString> anchors;

private:
    DataWebAnchor *addAnchor(BasePageData *document, const QString &label)
    {
        auto *anchor = new DataWebAnchor;
        anchor->setLabel(label);
        document->items().append(anchor);
        anchors.insert(label.isEmpty() ? QStringLiteral("unlabelled") : label, anchor->getUID());
        return anchor;
    }
};

EntityLink linkTo(EntityLinkBase *target, int type)
{
    EntityLink link;
    link.setType(type);
    link.setTarget(target);
    return link;
}

} // namespace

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
    void aPageLinkFollowsTheNameThePageIsPublishedUnder();
    void pageLinks_data();
    void pageLinks();
    void anchorLinks_data();
    void anchorLinks();
    void otherKinds_data();
    void otherKinds();
    void downloadNameIsThePublishedFileName_data();
    void downloadNameIsThePublishedFileName();
    void anchorIdsOfAWrittenPage();
    void aRefusedLinkIsToldWithItsPageAndItem_data();
    void aRefusedLinkIsToldWithItsPageAndItem();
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
    QTest::newRow("local file gives no link")
        << local << int(LINK_URL) << "file:///etc/passwd" << QString() << false << QString();
    QTest::newRow("browser page gives no link")
        << local << int(LINK_URL) << "view-source:https://example.org/" << QString() << false << QString();
    QTest::newRow("system handler that opens a fetched document gives no link")
        << local << int(LINK_URL) << "ms-msdt:/id PCWDiagnostic /param IT_BrowseForFile=x" << QString() << false
        << QString();
    QTest::newRow("file transfer address")
        << local << int(LINK_URL) << "ftp://files.example.org/plan.pdf" << QString() << false
        << "href=\"ftp://files.example.org/plan.pdf\" target=\"_blank\" ";
    QTest::newRow("text message address") << local << int(LINK_URL) << "sms:+33500000000" << QString()
                                          << false << "href=\"sms:+33500000000\" target=\"_blank\" ";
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

// Two pages ask for the file name "contact": the later one in page order is
// published as contact_2, and a link to it says so.
void TestLinkHtmlBuilder::aPageLinkFollowsTheNameThePageIsPublishedUnder()
{
    ImageSite site({"960"});
    QList<Page *> named;
    for (Page *page : site.project->pages()) {
        if (page != site.project->homePage()) {
            page->pageData()->properties().setCustomPageName(QStringLiteral("Contact"));
            named << page;
        }
    }
    QCOMPARE(named.size(), 2);
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("fr"));
    LinkHtmlBuilder builder(&generation.components());
    QStringList hrefs;
    for (Page *page : named) {
        EntityLink link;
        link.setType(LINK_PAGE);
        auto *target = new EntityRefPage;
        target->setPageUid(page->uid());
        target->setOpenNewWindow(false);
        link.setTarget(target);
        hrefs << builder.attributes(link);
    }
    QCOMPARE(hrefs, (QStringList{"href=\"../fr/contact.html\" ", "href=\"../fr/contact_2.html\" "}));
}

// Page links from fr/links to fr/contact, in a new window.
void TestLinkHtmlBuilder::pageLinks_data()
{
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<QString>("attributes");
    const QString contact = QStringLiteral("href=\"../fr/contact.html%1\" target=\"_blank\" ");
    QTest::newRow("the page") << QString() << contact.arg(QString());
    QTest::newRow("the top of the page") << "top" << contact.arg("#top");
    QTest::newRow("an anchor, by the id of its label") << "Nos Équipes" << contact.arg("#nos_equipes");
    QTest::newRow("an anchor whose id an earlier anchor took") << "contact!" << contact.arg("#contact_2");
    QTest::newRow("an anchor of the page's layer") << "Haut" << contact.arg("#haut");
    QTest::newRow("an unlabelled anchor adds no fragment") << "unlabelled" << contact.arg(QString());
    QTest::newRow("a removed anchor adds no fragment") << "0123456789abcdef" << contact.arg(QString());
}

void TestLinkHtmlBuilder::pageLinks()
{
    QFETCH(QString, anchor);
    QFETCH(QString, attributes);
    AnchorSite site;
    QVERIFY(site.contact && site.links && site.contact->masterTemplate());
    auto *target = new EntityRefPage;
    target->setPageUid(site.contact->uid());
    target->setAnchorUid(site.anchorUid(anchor));
    target->setOpenNewWindow(true);
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("fr"),
                                     site.links);
    LinkHtmlBuilder builder(&generation.components());
    QCOMPARE(builder.attributes(linkTo(target, LINK_PAGE)), attributes);
}

// Anchor links of the page written: they name the id its element carries.
void TestLinkHtmlBuilder::anchorLinks_data()
{
    QTest::addColumn<bool>("onContact");
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<QString>("attributes");
    QTest::newRow("the top") << true << "top"
                             << "href=\"#top\" ";
    QTest::newRow("an anchor of the page") << true << "Contact"
                                           << "href=\"#contact\" ";
    QTest::newRow("an anchor whose id an earlier anchor took") << true << "contact!"
                                                               << "href=\"#contact_2\" ";
    QTest::newRow("an anchor of the page's layer") << true << "Haut"
                                                   << "href=\"#haut\" ";
    QTest::newRow("an unlabelled anchor, by its generated id") << true << "unlabelled"
                                                               << "href=\"#anchor_unamed_%1\" ";
    QTest::newRow("a removed anchor gives no link") << true << "0123456789abcdef" << QString();
    QTest::newRow("an anchor of another page gives no link") << false << "Contact" << QString();
}

void TestLinkHtmlBuilder::anchorLinks()
{
    QFETCH(bool, onContact);
    QFETCH(QString, anchor);
    QFETCH(QString, attributes);
    AnchorSite site;
    QVERIFY(site.contact && site.links && site.contact->masterTemplate());
    auto *target = new EntityRefAnchor;
    target->setAnchorUid(site.anchorUid(anchor));
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("fr"),
                                     onContact ? site.contact : site.links);
    LinkHtmlBuilder builder(&generation.components());
    QCOMPARE(builder.attributes(linkTo(target, LINK_ANCHOR)), attributes.arg(site.anchorUid(anchor)));
}

void TestLinkHtmlBuilder::otherKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("generationType");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("attributes");
    const int local = Project::GENERATION_LOCAL;
    QTest::newRow("home page needing PHP, in the preview")
        << "home" << int(Project::GENERATION_PREVIEW) << QString() << "href=\"../fr/index.php.html\" ";
    QTest::newRow("URL: the page's language in place of {{lang}} only")
        << "url" << local << "https://x.example/{{lang}}/{{LANG}}?a=1&b=\"2\""
        << "href=\"https://x.example/fr/{{LANG}}?a=1&amp;b=&quot;2&quot;\" target=\"_blank\" ";
    QTest::newRow("phone number as typed") << "tel" << local << "+33 5 00"
                                           << "href=\"tel:+33 5 00\" ";
    QTest::newRow("text-message number as typed") << "sms" << local << "+33 5 00"
                                                  << "href=\"sms:+33 5 00\" ";
    QTest::newRow("an e-mail address naming a script is an e-mail address")
        << "mailto" << local << "javascript:alert(1)//"
        << "href=\"mailto:javascript:alert(1)//\" ";
    QTest::newRow("a mail link of an unknown device gives no link")
        << "device 7" << local << "javascript:alert(1)//" << QString();
    QTest::newRow("an unknown device gives no link, whatever the address")
        << "device -1" << local << "team@example.org" << QString();
    QTest::newRow("send form") << "form" << local << "id_x"
                               << "href=\"javascript:TrvoForm.send('id_x')\" ";
    QTest::newRow("another language") << "lang" << local << "en"
                                      << "href=\"../en/links.html\" ";
    QTest::newRow("a language the site does not have") << "lang" << local << "de" << QString();
    QTest::newRow("no language chosen") << "lang" << local << QString() << QString();
    QTest::newRow("another language of a monolingual site") << "monolingual" << local << "en" << QString();
    QTest::newRow("editor view: another language gives nothing") << "lang" << 4 << "en" << QString();
}

void TestLinkHtmlBuilder::otherKinds()
{
    QFETCH(QString, kind);
    QFETCH(int, generationType);
    QFETCH(QString, value);
    QFETCH(QString, attributes);
    AnchorSite site;
    QVERIFY(site.links);
    EntityLink link;
    if (kind == QLatin1String("home")) {
        site.project->homePage()->pageData()->properties().setPageExtension(1);
        auto *target = new EntityRefPage;
        target->setPageUid(site.project->homePage()->uid());
        target->setOpenNewWindow(false);
        link = linkTo(target, LINK_PAGE);
    } else if (kind == QLatin1String("url")) {
        auto *target = new EntityUrl_www;
        target->setUrl(value);
        link = linkTo(target, LINK_URL);
    } else if (kind == QLatin1String("tel") || kind == QLatin1String("sms") ||
               kind == QLatin1String("mailto") || kind.startsWith(QLatin1String("device "))) {
        const QMap<QString, int> devices{{"mailto", EntityLinkMail::DEVICE_MAIL},
                                         {"tel", EntityLinkMail::DEVICE_PHONE},
                                         {"sms", EntityLinkMail::DEVICE_SMS}};
        auto *target = new EntityLinkMail;
        target->setDeviceType(devices.value(kind, kind.section(QLatin1Char(' '), 1).toInt()));
        target->setMail(value);
        link = linkTo(target, LINK_MAIL);
    } else if (kind == QLatin1String("form")) {
        auto *target = new EntityLinkSendForm;
        target->formSyncInstance().setUuidSendButton(value);
        link = linkTo(target, LINK_SEND_FORM);
    } else {
        if (kind == QLatin1String("monolingual"))
            site.project->langSettings().setMultilangEnabled(false);
        auto *target = new EntitySwitchLang;
        target->setLang(value);
        link = linkTo(target, LINK_SWITCH_LANG);
    }
    ImageSite::Generation generation(site.project.get(), generationType, QStringLiteral("fr"), site.links);
    LinkHtmlBuilder builder(&generation.components());
    QCOMPARE(builder.attributes(link), attributes);
}

// The name a browser saves a forced download under is the file's published
// name, not its address's encoded form.
void TestLinkHtmlBuilder::downloadNameIsThePublishedFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("blank and comma") << "my file,1.pdf";
    QTest::newRow("accented letter") << "café.pdf";
}

void TestLinkHtmlBuilder::downloadNameIsThePublishedFileName()
{
    QFETCH(QString, name);
    ImageSite site({"960"});
    QTemporaryDir sources;
    const QString document = sources.filePath(name);
    QVERIFY(writeFile(document, "%PDF-1.4\n"));
    auto *target = new EntityLinkFile;
    target->file().setUuidRes(site.importResource(document, RefResourceFileEntry::TYPE_FILE));
    target->setForceDownload(true);
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("fr"));
    LinkHtmlBuilder builder(&generation.components());
    const QString text = builder.attributes(linkTo(target, LINK_FILE));
    QVERIFY2(text.startsWith(QStringLiteral("href=\"../trvo_res/")), qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("download=\"%1\" ").arg(name)), qPrintable(text));
}

// A local publication writes each anchor of contact with an id of its own,
// numbered in page order, and writes the same ids again.
void TestLinkHtmlBuilder::anchorIdsOfAWrittenPage()
{
    AnchorSite site;
    QVERIFY(site.contact);
    auto *third = new DataWebAnchor;
    third->setLabel(QStringLiteral("contact"));
    site.contact->pageData()->items().append(third);
    site.contact->setModified();
    for (int run = 0; run < 2; ++run) {
        SynchronizationProjectContext context;
        QVERIFY(site.run(context));
        QFile page(site.site + QStringLiteral("fr/contact.html"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        for (const QString id : {"nos_equipes", "contact", "contact_2", "contact_3", "haut"})
            QCOMPARE(html.count(QStringLiteral("<a id=\"%1\" ").arg(id)), 1);
        site.contact->setModified();
    }
}

// The page writer names the page and the component whose link it left out
// in the log, and the page and the reason in the run's warnings, once for
// the page's two languages.
void TestLinkHtmlBuilder::aRefusedLinkIsToldWithItsPageAndItem_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a script address") << -1 << " JavaScript:alert(1)"
                                      << "\"javascript:\"";
    QTest::newRow("a mail link of an unknown device") << 7 << "javascript:alert(1)//"
                                                      << "(7)";
}

void TestLinkHtmlBuilder::aRefusedLinkIsToldWithItsPageAndItem()
{
    QFETCH(int, device);
    QFETCH(QString, address);
    QFETCH(QString, reason);
    AnchorSite site;
    QVERIFY(site.links);
    auto *zone = new DataItemColor;
    if (device < 0) {
        auto *url = new EntityUrl_www;
        url->setUrl(address);
        zone->link() = linkTo(url, LINK_URL);
    } else {
        auto *mail = new EntityLinkMail;
        mail->setDeviceType(device);
        mail->setMail(address);
        zone->link() = linkTo(mail, LINK_MAIL);
    }
    site.links->pageData()->items().append(zone);
    site.links->setModified();
    LogCapture log;
    SynchronizationProjectContext context;
    QVERIFY(site.run(context));
    QVERIFY(log.count(LogRecord::Failure, site.links->displayName()) > 0);
    QVERIFY(log.count(LogRecord::Failure, zone->getUID()) > 0);
    QCOMPARE(context.warnings().size(), 1);
    const QString warning = context.warnings().first();
    QVERIFY2(warning.contains(QStringLiteral("\"%1\"").arg(site.links->displayName())) &&
                 warning.contains(reason),
             qPrintable(warning));
    QFile page(site.site + QStringLiteral("fr/links.html"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    QVERIFY(!QString::fromUtf8(page.readAll()).contains(QStringLiteral("alert(1)")));
}

APP_TEST_MAIN(TestLinkHtmlBuilder)
#include "tst_linkhtmlbuilder.moc"
