/*
 * Checks the link a component carries: its XML form, its handling of targets, its copies, the
 * resources it reports and the search for a component's single link. Most tests build a link with
 * linkOf, which joins a type number and a separate target object, and then look at the result
 * through the link. Type and target are independent, so several tests combine them in ways that do
 * not match or leave the target out. The picture test alone needs a project on disk, which
 * PictureProject sets up.
 */
#include "AppTestMain.h"
#include "ComponentItems/Color/DataItemColor.h"
#include "ComponentItems/Image/DataItemImage.h"
#include "LinkModel/EntityLink.h"
#include "LinkModel/EntityLinkFile.h"
#include "LinkModel/EntityLinkLightBox.h"
#include "LinkModel/EntityLinkLightBoxImage.h"
#include "LinkModel/EntityLinkMail.h"
#include "LinkModel/EntityLinkSendForm.h"
#include "LinkModel/EntityRefAnchor.h"
#include "LinkModel/EntityRefPage.h"
#include "LinkModel/EntitySwitchLang.h"
#include "LinkModel/EntityUrl_www.h"
#include "LinkModel/SExploreLinkDatas.h"
#include "LogCapture.h"
#include "Project/ImageParametersAppSettings.h"
#include "Project/Page.h"
#include "ProjectTestHelpers.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "WebSynchronization/GenerationImages/SExplorerImagePage.h"

#include <functional>

namespace {

using TargetMaker = std::function<EntityLinkBase *()>;

// A link of the kind whose flags, script and target differ from the defaults.
EntityLink *linkOf(int type, EntityLinkBase *target)
{
    // The caller owns the returned link, and the target passes to the link with setTarget: callers
    // must not delete it themselves.
    auto *link = new EntityLink;
    link->setType(type);
    link->setTarget(target);
    link->setAnimateClick(true);
    link->setNoFollow(true);
    link->actionJs().setScript(QStringLiteral("track('x')"));
    return link;
}

// The file form of a link whose target is of a class this program does not
// know (one written by a later version).
QString linkWithUnknownTarget()
{
    // A real URL link is written and just the class name in the text is swapped, so everything
    // else is well formed. The result must be the same on each call, because the test compares the
    // output of separate calls.
    auto *url = new EntityUrl_www;
    url->setUrl(QStringLiteral("https://example.com"));
    std::unique_ptr<EntityLink> link(linkOf(2048, url));
    return link->toString().replace(QStringLiteral("class=\"EntityUrl_www\""),
                                    QStringLiteral("class=\"FutureTarget\""));
}

// A project of a temporary folder holding one imported picture.
struct PictureProject
{
    PictureProject()
    {
        project = loadProject(projectFolder(dir));
        // The picture is 1000 by 500, larger than the 800 limit the variant test sets.
        const ResourceAddedStatus status = project->resourcesHandler()->add(
            RefResourceFileEntry::TYPE_IMAGE, QFINDTESTDATA("../data/pictures/frame-1000x500.jpg"), {});
        pictureUid = status.uid();
    }

    // Members are destroyed in reverse order, so the project goes before the folder its files are
    // in. Moving dir below project would remove the folder while the project still exists.
    QTemporaryDir dir;
    std::unique_ptr<Project> project;
    QString pictureUid;
};

} // namespace

// Needed for the column of makers in the test tables. Each run calls the maker for a new target,
// which matters because the link takes it over.
Q_DECLARE_METATYPE(TargetMaker)

// The link a component carries: its file form for every kind, what reading
// makes of incomplete or unknown targets, copies, the resources it uses and
// the finder of the link of a component.
class TestLinkRecord : public QObject
{
    Q_OBJECT

private slots:
    void everyKindReadsBackAsWritten_data();
    void everyKindReadsBackAsWritten();
    void changeLanguageTargetIsStoredUnderItsOwnId();
    void incompleteLinksRead_data();
    void incompleteLinksRead();
    void unknownTargetIsKeptVerbatim();
    void aHeldTargetGivenAgainIsRefused();
    void animateClick_data();
    void animateClick();
    void aNullTargetKeepsTheType();
    void editingACopyLeavesTheOriginal();
    void resourcesOfTheLink_data();
    void resourcesOfTheLink();
    void lightboxPictureVariant();
    void linkOfAComponent_data();
    void linkOfAComponent();
};

void TestLinkRecord::everyKindReadsBackAsWritten_data()
{
    // The class id is the text expected in the class attribute of the stored target, and it is
    // also the key that picks the class to create on reading.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("classId");
    QTest::addColumn<TargetMaker>("target");
    QTest::newRow("page") << int(LINK_PAGE) << "EntityRefPage" << TargetMaker([] {
        auto *page = new EntityRefPage;
        page->setPageUid(QStringLiteral("0123456789abcdef0123456789abcdef"));
        page->setAnchorUid(QStringLiteral("top"));
        page->setOpenNewWindow(false);
        return page;
    });
    QTest::newRow("send form") << int(LINK_SEND_FORM) << "EntityLinkSendForm" << TargetMaker([] {
        auto *form = new EntityLinkSendForm;
        form->sendProperties().setSelectedInputs({QStringLiteral("name"), QStringLiteral("mail")});
        form->sendProperties().setFieldTo(QStringLiteral("team@example.com"));
        form->formSyncInstance().setUuidSendButton(QStringLiteral("button"));
        form->multilingual().get(LangKey(QStringLiteral("fr")))->setSuccessMessage(QStringLiteral("Merci"));
        return form;
    });
    QTest::newRow("URL") << int(LINK_URL) << "EntityUrl_www" << TargetMaker([] {
        auto *url = new EntityUrl_www;
        // The placeholder in the address must be kept as it is: storing a link does not replace
        // it.
        url->setUrl(QStringLiteral("https://example.com/{{lang}}/"));
        url->setOpenNewWindow(false);
        return url;
    });
    QTest::newRow("mail") << int(LINK_MAIL) << "EntityLinkMail" << TargetMaker([] {
        auto *mail = new EntityLinkMail;
        mail->setMail(QStringLiteral("+33 5 00 00 00 00"));
        mail->setDeviceType(EntityLinkMail::DEVICE_SMS);
        return mail;
    });
    QTest::newRow("lightbox of the own picture")
        << int(LINK_LIGHTBOX) << "EntityLinkLightBox" << TargetMaker([] {
               auto *lightbox = new EntityLinkLightBox;
               lightbox->settings().setGroupIndex(2);
               lightbox->settings().setSizeMax(800);
               return lightbox;
           });
    QTest::newRow("file") << int(LINK_FILE) << "EntityLinkFile" << TargetMaker([] {
        auto *file = new EntityLinkFile;
        file->file().setUuidRes(QStringLiteral("file-uid"));
        file->setForceDownload(false);
        return file;
    });
    // The stored id is not the class name: it is spelt Lng, not Lang. It has to stay that way for
    // saved links to find their class.
    QTest::newRow("change language") << int(LINK_SWITCH_LANG) << "EntitySwitchLng" << TargetMaker([] {
        auto *lang = new EntitySwitchLang;
        lang->setLang(QStringLiteral("en"));
        return lang;
    });
    QTest::newRow("anchor") << int(LINK_ANCHOR) << "EntityRefAnchor" << TargetMaker([] {
        auto *anchor = new EntityRefAnchor;
        anchor->setAnchorUid(QStringLiteral("anchor-uid"));
        return anchor;
    });
    QTest::newRow("lightbox of another picture")
        << int(LINK_LIGHTBOX_IMAGE) << "EntityLinkLightBoxImage" << TargetMaker([] {
               auto *lightbox = new EntityLinkLightBoxImage;
               lightbox->image().setUuidRes(QStringLiteral("picture-uid"));
               lightbox->imageUsage().setSrc(QStringLiteral("picture-uid"));
               lightbox->imageUsage().setSize(QSize(800, 800));
               lightbox->settings().setImageIndex(4);
               return lightbox;
           });
}

void TestLinkRecord::everyKindReadsBackAsWritten()
{
    QFETCH(int, type);
    QFETCH(QString, classId);
    QFETCH(TargetMaker, target);
    std::unique_ptr<EntityLink> link(linkOf(type, target()));
    const QString written = link->toString();
    // Checked on the text itself, since writing and reading could agree on a wrong id and still
    // pass the checks further down.
    QVERIFY(written.contains(QStringLiteral("<ITEM class=\"%1\">").arg(classId)));

    EntityLink read;
    QVERIFY(read.fromString(written));
    QCOMPARE(read.type(), type);
    QVERIFY(read.isAnimateClick());
    QVERIFY(read.noFollow());
    QCOMPARE(read.actionJs().script(), QStringLiteral("track('x')"));
    QVERIFY(read.linkTargetConst());
    QCOMPARE(read.linkTargetConst()->classNameForInstMap(), classId);
    // Writing the link again and comparing the text covers the members of the target that are not
    // compared one by one.
    QCOMPARE(read.toString(), written);
}

void TestLinkRecord::changeLanguageTargetIsStoredUnderItsOwnId()
{
    std::unique_ptr<EntityLink> link(linkOf(LINK_SWITCH_LANG, new EntitySwitchLang));
    EntityLink read;
    QVERIFY(read.fromString(link->toString()));
    // The cast shows that the odd id leads back to the right class, while className still gives
    // the usual spelling. Code that looks for the stored id must use classNameForInstMap.
    QVERIFY(dynamic_cast<const EntitySwitchLang *>(read.linkTargetConst()));
    QCOMPARE(read.linkTargetConst()->className(), QStringLiteral("EntitySwitchLang"));
}

void TestLinkRecord::incompleteLinksRead_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("targetClass");
    // Only the lightbox row gets a target made for it. For the file and page rows a null target is
    // the right result, and callers of linkTargetConst must be ready for it.
    QTest::newRow("a lightbox link without settings gets the default ones")
        << int(LINK_LIGHTBOX) << "EntityLinkLightBox";
    QTest::newRow("a file link without target stays without") << int(LINK_FILE) << QString();
    QTest::newRow("a page link without target stays without") << int(LINK_PAGE) << QString();
}

void TestLinkRecord::incompleteLinksRead()
{
    QFETCH(int, type);
    QFETCH(QString, targetClass);
    EntityLink read;
    QVERIFY(read.fromString(QStringLiteral("<EntityLink><type>%1</type></EntityLink>").arg(type)));
    QCOMPARE(read.type(), type);
    const EntityLinkBase *target = read.linkTargetConst();
    // A null target is turned into an empty string to match the rows that expect none. The cast
    // below gives null for it as well, so the settings are checked only for a lightbox.
    QCOMPARE(target ? target->className() : QString(), targetClass);
    if (auto *lightbox = dynamic_cast<const EntityLinkLightBox *>(target)) {
        QCOMPARE(lightbox->settings().sizeMax(), -1);
        QCOMPARE(lightbox->settings().groupIndex(), -1);
    }
}

void TestLinkRecord::unknownTargetIsKeptVerbatim()
{
    EntityLink read;
    QVERIFY(read.fromString(linkWithUnknownTarget()));
    // The getter gives null, yet the text written is unchanged: the unread target is kept aside
    // and put back on saving. The type is read as usual, so a type with a null target does not
    // mean the link is empty.
    QVERIFY(!read.linkTargetConst());
    QCOMPARE(read.type(), 2048);
    QCOMPARE(read.toString(), linkWithUnknownTarget());
    // The kept text has to be copied too, or a duplicated component would lose its target when
    // saved.
    EntityLink copy(read);
    QCOMPARE(copy.toString(), linkWithUnknownTarget());
}

void TestLinkRecord::aHeldTargetGivenAgainIsRefused()
{
    // The capture must be in place before the second setTarget, which is the call that logs.
    LogCapture log;
    EntityLink link;
    auto *url = new EntityUrl_www;
    url->setUrl(QStringLiteral("https://example.com"));
    link.setTarget(url);
    // The link is given the object it already holds. If it freed the old target before storing the
    // new one, url would point to freed memory, so the call must change nothing but leave one log
    // entry.
    link.setTarget(link.linkTarget());
    QCOMPARE(link.linkTargetConst(), url);
    QCOMPARE(url->url(), QStringLiteral("https://example.com"));
    QCOMPARE(
        log.count(LogRecord::Invariant, QStringLiteral("Tentative d ajout d un doublon dans une smartlist")),
        1);
}

void TestLinkRecord::animateClick_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("animated");
    // Both rows read a stored animate_click of 1. The type decides whether it counts, so for
    // LINK_NONE the answer is false in spite of the flag.
    QTest::newRow("a link that does nothing never animates") << int(LINK_NONE) << false;
    QTest::newRow("a URL link animates") << int(LINK_URL) << true;
}

void TestLinkRecord::animateClick()
{
    QFETCH(int, type);
    QFETCH(bool, animated);
    EntityLink read;
    QVERIFY(read.fromString(
        QStringLiteral("<EntityLink><type>%1</type><animate_click>1</animate_click></EntityLink>")
            .arg(type)));
    QCOMPARE(read.isAnimateClick(), animated);
}

void TestLinkRecord::aNullTargetKeepsTheType()
{
    EntityLink link;
    link.setType(LINK_URL);
    link.setTarget(new EntityUrl_www);
    // Passing null clears the target but not the type, which leaves the same state as a stored
    // link read without its target.
    link.setTarget(nullptr);
    QVERIFY(!link.linkTargetConst());
    QCOMPARE(link.type(), int(LINK_URL));
}

void TestLinkRecord::editingACopyLeavesTheOriginal()
{
    auto *url = new EntityUrl_www;
    url->setUrl(QStringLiteral("https://example.com"));
    std::unique_ptr<EntityLink> original(linkOf(LINK_URL, url));
    const QString before = original->toString();
    EntityLink copy(*original);
    // The target is a separate object on the heap. If the copy shared it, this change would show
    // in the original's text as well.
    static_cast<EntityUrl_www *>(copy.linkTarget())->setUrl(QStringLiteral("https://other.example"));
    copy.actionJs().setScript(QString());
    copy.setNoFollow(false);
    QCOMPARE(original->toString(), before);
    // Without this check the test would also pass if the edits had no effect at all.
    QVERIFY(copy.toString() != before);
}

void TestLinkRecord::resourcesOfTheLink_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<TargetMaker>("target");
    QTest::addColumn<QStringList>("reported");
    QTest::addColumn<QString>("afterRemap");
    const QString renamed = QStringLiteral("renamed");
    QTest::newRow("a file link reports its file") << int(LINK_FILE) << TargetMaker([] {
        auto *file = new EntityLinkFile;
        file->file().setUuidRes(QStringLiteral("old"));
        return file;
    }) << QStringList{"old"} << renamed;
    // Type and target disagree here. The link must check the class of its target before using it
    // as a file, so it reports nothing and the renaming has nothing to change.
    QTest::newRow("a file link with a page target reports nothing")
        << int(LINK_FILE) << TargetMaker([] { return new EntityRefPage; }) << QStringList() << QString();
    QTest::newRow("a lightbox link reports its picture") << int(LINK_LIGHTBOX_IMAGE) << TargetMaker([] {
        auto *lightbox = new EntityLinkLightBoxImage;
        lightbox->image().setUuidRes(QStringLiteral("old"));
        return lightbox;
    }) << QStringList{"old"} << renamed;
    QTest::newRow("a URL link reports nothing")
        << int(LINK_URL) << TargetMaker([] { return new EntityUrl_www; }) << QStringList() << QString();
}

void TestLinkRecord::resourcesOfTheLink()
{
    QFETCH(int, type);
    QFETCH(TargetMaker, target);
    QFETCH(QStringList, reported);
    QFETCH(QString, afterRemap);
    std::unique_ptr<EntityLink> link(linkOf(type, target()));
    // Two passes with separate collectors: the first only gathers ids, the second renames them in
    // place. The gathering has to come first, as the link no longer holds the old id afterwards.
    ResourceUsageCollector collector(nullptr);
    link->collectResources(&collector);
    QCOMPARE(collector.usedUuids(), reported);

    ResourceUsageCollector remap(nullptr);
    remap.setRenaming(true, {{QStringLiteral("old"), QStringLiteral("renamed")}});
    link->collectResources(&remap);
    // This stays null when the target is neither a file nor a lightbox picture, which equals the
    // empty text expected in those rows.
    QString now;
    if (auto *file = dynamic_cast<EntityLinkFile *>(link->linkTarget()))
        now = file->file().uuidRes();
    else if (auto *lightbox = dynamic_cast<EntityLinkLightBoxImage *>(link->linkTarget()))
        now = lightbox->image().uuidRes();
    QCOMPARE(now, afterRemap);
}

void TestLinkRecord::lightboxPictureVariant()
{
    PictureProject site;
    QVERIFY(site.project);
    QVERIFY(!site.pictureUid.isEmpty());
    auto *target = new EntityLinkLightBoxImage;
    target->image().setUuidRes(site.pictureUid);
    target->settings().setSizeMax(800);
    std::unique_ptr<EntityLink> link(linkOf(LINK_LIGHTBOX_IMAGE, target));
    // The explorer is given the project's pointer, so site must outlive it, as the order of
    // declaration ensures.
    SExplorerImagePage explorer(site.project->homePage()->uid(), site.project.get());

    link->refreshLightBoxImageUsage(&explorer);
    QCOMPARE(target->imageUsage().src(), site.pictureUid);
    // The size is a square bound made from the limit, 800 by 800, and not the scaled picture,
    // which would be 800 by 400.
    QCOMPARE(target->imageUsage().size(), QSize(800, 800));

    // The picture is removed while the link still names it. Refreshing again must clear the source
    // and size found earlier, or the link would go on using a picture that is gone.
    site.project->resourcesHandler()->removeFiles({site.pictureUid});
    link->refreshLightBoxImageUsage(&explorer);
    QVERIFY(target->imageUsage().src().isEmpty());
    QVERIFY(!target->imageUsage().size().isValid());
}

void TestLinkRecord::linkOfAComponent_data()
{
    QTest::addColumn<int>("links");
    QTest::addColumn<bool>("found");
    QTest::addColumn<bool>("several");
    QTest::newRow("no link") << 0 << false << false;
    QTest::newRow("one link") << 1 << true << false;
    // A link is returned only if it is the sole one. The row with three guards against a search
    // that forgets the earlier ones and reports the third as found.
    QTest::newRow("two links") << 2 << false << true;
    QTest::newRow("three links") << 3 << false << true;
}

void TestLinkRecord::linkOfAComponent()
{
    QFETCH(int, links);
    QFETCH(bool, found);
    QFETCH(bool, several);
    // A page document holding the components: an image and colour zones each carry a link.
    PageData page;
    // Addresses of the links inside the components. They stay valid because the page holds the
    // same objects, not copies.
    QList<EntityLink *> carried;
    for (int i = 0; i < links; ++i) {
        // The first component is an image and the rest are colour zones, so links of different
        // component classes must be counted together.
        if (i == 0) {
            auto *image = new DataItemImage;
            carried << &image->link();
            page.items().append(image);
        } else {
            auto *zone = new DataItemColor;
            carried << &zone->link();
            page.items().append(zone);
        }
    }
    SExploreLinkDatas explorer;
    page.explore(&explorer);
    QCOMPARE(explorer.hasSeveralLinks(), several);
    // The list is empty in the row without links, so first may be called only when a link is
    // expected. The address is compared, so a copy of the link would not do.
    QCOMPARE(explorer.foundLink(), found ? carried.first() : nullptr);
}

APP_TEST_MAIN(TestLinkRecord)
#include "tst_linkrecord.moc"
