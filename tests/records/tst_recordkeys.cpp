/*
 * Fixes the XML that records write. One table lists the leaf values of a newly built record in the
 * order they are written; the other fills a record, writes it and reads the text into a blank one.
 * Rows hold factories, so both test bodies handle very different types through Serializable alone.
 * Key lists for common parts are spliced into the rows of the records that contain them, so
 * editing one list changes the expectation of each row that uses it. A renamed or moved key or a
 * new default fails the first test, and a value lost on reading fails the second.
 */
#include "AppTestMain.h"
#include "AutoTranslator/ZqAutoTrProjectSettings.h"
#include "ComponentItems/ClassicComponents/Text/ProjectTextFonts.h"
#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingProperties.h"
#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingRespProperties.h"
#include "ComponentItems/HtmlCode/HtmlCode.h"
#include "ComponentItems/Image/WebImageSource.h"
#include "ComponentItems/SocialToolbar/SocialToolbarSettings.h"
#include "Properties/AnimationProperty.h"
#include "Properties/ExtraHtmlProperty.h"
#include "Properties/FilterGraphicProperty.h"
#include "Properties/FloatingModeProperty.h"
#include "Properties/ParallaxProperty.h"
#include "Properties/ParallaxV2Property.h"
#include "Properties/RollOverProperty.h"
#include "Properties/WColorRGBA.h"
#include "Properties/WGradient.h"
#include "Sitemap/SitemapProperties.h"
#include "Sitemap/SitemapSyncInstance.h"
#include "SmtWebfontContainer.h"
#include "WebFont_GFont_Datas.h"
#include "WebSynchronization/FullTextIndexSyncInstance.h"
#include "WebSynchronization/GenerationImages/WebFileSource.h"
#include "WebSynchronization/GenerationImages/WebImageUsage.h"
#include "WebSynchronization/GenerationPage/PageSyncInstance.h"
#include "WebSynchronization/HtaccessProjectProperty.h"
#include "WebSynchronization/HtaccessProjectSyncInstance.h"
#include "WebSynchronization/PageSyncInstanceMultilangIndex.h"
#include "WebSynchronization/ProjectPublicationSettings.h"
#include "WebSynchronization/RestrictedAccess/PageCommonPhpSyncInstance.h"
#include "WebSynchronization/RestrictedAccess/RestrictedPageAccess.h"
#include "WebSynchronization/RestrictedAccess/RestrictedWebsiteAccess.h"

#include <QDomDocument>

#include <functional>
#include <memory>

using RecordFactory = std::function<Serializable *()>;
// Lets a factory travel through a QTest column; addColumn() and QFETCH both need the alias to be a
// known meta type.
Q_DECLARE_METATYPE(RecordFactory)

namespace {

// Every leaf element of the record's XML as "path=text", in document order.
void flatten(const QDomElement &element, const QString &prefix, QStringList *out)
{
    QDomElement child = element.firstChildElement();
    // An element without child elements is a leaf, even if its text is empty. An empty list
    // therefore still gives a line, such as "files=", and its key is checked like the others.
    if (child.isNull()) {
        out->append(prefix + QLatin1Char('=') + element.text());
        return;
    }
    for (; !child.isNull(); child = child.nextSiblingElement()) {
        // The path grows by one tag at each level: inside "server_settings", the child "port"
        // holding 21 ends up as "server_settings/port=21".
        const QString path = prefix.isEmpty() ? child.tagName() : prefix + QLatin1Char('/') + child.tagName();
        flatten(child, path, out);
    }
}

// Turns a record into a flat list that QCOMPARE can check line by line. Only tags and text take
// part; attributes are ignored.
QStringList leaves(Serializable &record)
{
    QDomDocument document;
    // Text that does not parse gives a marker line instead of an empty list, so the failed
    // comparison names the cause.
    if (!document.setContent(record.toString()))
        return {QStringLiteral("unreadable XML")};
    QStringList out;
    // Starts at the children of the root, so the root tag appears in no path and a record without
    // keys gives an empty list.
    for (QDomElement child = document.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        flatten(child, child.tagName(), &out);
    return out;
}

// Returns a factory, not a record: nothing is built until a test body calls it, and each call
// builds a new object that the caller must delete. T is named explicitly by the rows, which lets
// their generic lambdas convert to the std::function parameter.
template<class T> RecordFactory make(const std::function<void(T &)> &setup = {})
{
    // The setup is captured by value because the factory is called after the table function has
    // returned, when a reference to its argument would dangle.
    return [setup] {
        T *record = new T();
        // Rows for blank records pass no setup, and calling an empty std::function would throw.
        if (setup)
            setup(*record);
        return record;
    };
}

// The keys shared by the sync instances and the sources, which come first in records that add keys
// of their own.
const QStringList kSyncKeys = {QStringLiteral("uuid_update="), QStringLiteral("uuid_res="),
                               QStringLiteral("ValidToSync=1")};

// Puts a parent tag in front of finished "path=text" lines, so prefixed("content", {"syntax=0"})
// gives "content/syntax=0". Calls can be used to describe a part nested inside another record.
QStringList prefixed(const QString &prefix, const QStringList &keys)
{
    QStringList out;
    for (const QString &k : keys)
        out.append(prefix + QLatin1Char('/') + k);
    return out;
}

// "enabled=1" has to stay first, because the .htaccess row drops it with mid(1) to put its own
// value there.
const QStringList kHtmlCodeKeys = {
    QStringLiteral("enabled=1"), QStringLiteral("code_html="),        QStringLiteral("files="),
    QStringLiteral("syntax=0"),  QStringLiteral("IsLangDependant=0"), QStringLiteral("HtmlCodeByLang=")};
// An unset QSize is written as "-1;-1", and a quality that has not been chosen as -1.
const QStringList kImageUsageKeys = {QStringLiteral("type_img_usage=0"), QStringLiteral("src="),
                                     QStringLiteral("size=-1;-1"), QStringLiteral("dbl_density=0"),
                                     QStringLiteral("jpeg=-1")};
// Must be defined after kSyncKeys: objects at namespace scope in one file are initialised in the
// order of their definitions, so an earlier place would read a list not yet built.
const QStringList kImageSourceKeys =
    kSyncKeys + QStringList{QStringLiteral("display/lck_point=4"), QStringLiteral("display/type_dsp=1"),
                            QStringLiteral("display/repeat_contain=1")};
// The responsive flag has to stay first. The parallax rows cut it off with mid(1) and put
// "responsive=1" in its place.
const QStringList kResponsiveIntKeys = {QStringLiteral("responsive=0"), QStringLiteral("has_value=0"),
                                        QStringLiteral("value=0"), QStringLiteral("values=")};

} // namespace

class TestRecordKeys : public QObject
{
    Q_OBJECT

private slots:
    void defaultsInKeyOrder_data();
    void defaultsInKeyOrder();
    void roundTrip_data();
    void roundTrip();
};

// Each row gives the complete list for a record that nothing has touched. A key added to a record
// must be added here at the position where it is written, not just anywhere in the list.
void TestRecordKeys::defaultsInKeyOrder_data()
{
    QTest::addColumn<RecordFactory>("factory");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("page sync instance") << make<PageSyncInstance>() << kSyncKeys;
    QTest::newRow("multilingual index sync instance") << make<PageSyncInstanceMultilangIndex>() << kSyncKeys;
    QTest::newRow(".htaccess sync instance") << make<HtaccessProjectSyncInstance>() << kSyncKeys;
    QTest::newRow("sitemap sync instance") << make<SitemapSyncInstance>() << kSyncKeys;
    QTest::newRow("common PHP sync instance") << make<PageCommonPhpSyncInstance>() << kSyncKeys;
    // The record's own key follows the shared ones, so the language comes after "ValidToSync".
    QTest::newRow("search index sync instance")
        << make<FullTextIndexSyncInstance>() << kSyncKeys + QStringList{QStringLiteral("lng=")};
    QTest::newRow("file source") << make<WebFileSource>() << kSyncKeys;
    QTest::newRow("image source with display CONTAIN at the centre")
        << make<WebImageSource>() << kImageSourceKeys;
    QTest::newRow("image usage") << make<WebImageUsage>() << kImageUsageKeys;
    QTest::newRow("custom code enabled by default") << make<HtmlCode>() << kHtmlCodeKeys;
    // The same HtmlCode part starts enabled when it stands alone but disabled inside this record.
    // Hence "enabled=0" replaces the first line, and the other lines are reused with the "content"
    // prefix.
    QTest::newRow(".htaccess content disabled by default")
        << make<HtaccessProjectProperty>()
        << QStringList{QStringLiteral("content/enabled=0")} +
               prefixed(QStringLiteral("content"), kHtmlCodeKeys.mid(1)) +
               QStringList{QStringLiteral("ActivateEcwidCleanUrl=0")};
    QTest::newRow("sitemap properties")
        << make<SitemapProperties>() << QStringList{QStringLiteral("enabled=0")};
    QTest::newRow("page restricted access")
        << make<RestrictedPageAccess>()
        << QStringList{QStringLiteral("enabled=0"), QStringLiteral("entries=")};
    QTest::newRow("site restricted access")
        << make<RestrictedWebsiteAccess>() << QStringList{QStringLiteral("accounts=")};
    QTest::newRow("restricted account")
        << make<RestrictedAccount>()
        << QStringList{QStringLiteral("type=0"), QStringLiteral("pub_label="), QStringLiteral("login="),
                       QStringLiteral("pwd/bcrypt="), QStringLiteral("grp_members=")};
    // Local, server and option settings are nested records, each under its own tag. They are all
    // written whatever the publication type, and the port starts at 21, the standard FTP port.
    QTest::newRow("publication settings")
        << make<ProjectPublicationSettings>()
        << QStringList{QStringLiteral("type_publication=0"),
                       QStringLiteral("local_settings/local_folder="),
                       QStringLiteral("server_settings/host="),
                       QStringLiteral("server_settings/port=21"),
                       QStringLiteral("server_settings/user="),
                       QStringLiteral("server_settings/remote_folder="),
                       QStringLiteral("server_settings/public_address="),
                       QStringLiteral("server_settings/trusted_certificate_file="),
                       QStringLiteral("server_settings/plain_login=0"),
                       QStringLiteral("options/publish_no_unicode=0")};
    QTest::newRow("developer options and float")
        << make<ExtraHtmlProperty>()
        << QStringList{QStringLiteral("dev/enabled=0"), QStringLiteral("dev/css_class="),
                       QStringLiteral("float=0")};
    QTest::newRow("floating mode") << make<FloatingModeProperty>()
                                   << QStringList{QStringLiteral("enabled=0"),
                                                  QStringLiteral("lock_point=1")};
    // The effect and the duration are written although the animation is off, so enabling it later
    // already has usable values.
    QTest::newRow("animation fades in by default")
        << make<AnimationProperty>()
        << QStringList{QStringLiteral("enabled=0"), QStringLiteral("key=fadeIn"),
                       QStringLiteral("duration=1000"), QStringLiteral("values=")};
    QTest::newRow("animation value") << make<AnimValueProperty>()
                                     << QStringList{QStringLiteral("key="), QStringLiteral("val=")};
    QTest::newRow("graphic filter") << make<FilterGraphicsItem>()
                                    << QStringList{QStringLiteral("type=0"), QStringLiteral("val=0")};
    QTest::newRow("graphic filters off and empty")
        << make<FilterGraphicProperty>()
        << QStringList{QStringLiteral("enable=0"), QStringLiteral("filters=")};
    QTest::newRow("parallax off and static")
        << make<ParallaxProperty>() << QStringList{QStringLiteral("enabled=0"), QStringLiteral("speed=0")};
    // Both values start with the responsive flag on, unlike the plain list, while "has_value=0"
    // shows that no value has been given yet.
    QTest::newRow("parallax per screen")
        << make<ParallaxV2Property>()
        << QStringList{QStringLiteral("scale_img=100")} +
               prefixed(QStringLiteral("resp_speed_percent"),
                        QStringList{QStringLiteral("responsive=1")} + kResponsiveIntKeys.mid(1)) +
               prefixed(QStringLiteral("resp_offset_y"),
                        QStringList{QStringLiteral("responsive=1")} + kResponsiveIntKeys.mid(1));
    // The vertical alignment and the margin are written out in full because they differ in one
    // flag: the margin starts responsive and the alignment does not.
    QTest::newRow("roll-over off with a picture overlay")
        << make<RollOverProperty>()
        << QStringList{QStringLiteral("enabled=0"), QStringLiteral("type_effect=0")} +
               prefixed(QStringLiteral("img"), kImageSourceKeys) +
               QStringList{QStringLiteral("text/blocks="),
                           QStringLiteral("text/paragraph/style/align=0"),
                           QStringLiteral("text/paragraph/style/valign/responsive=0"),
                           QStringLiteral("text/paragraph/style/valign/has_value=0"),
                           QStringLiteral("text/paragraph/style/valign/value=0"),
                           QStringLiteral("text/paragraph/style/valign/values="),
                           QStringLiteral("text/paragraph/style/margin/responsive=1"),
                           QStringLiteral("text/paragraph/style/margin/has_value=0"),
                           QStringLiteral("text/paragraph/style/margin/value=0"),
                           QStringLiteral("text/paragraph/style/margin/values="),
                           QStringLiteral("text/read_more=0")};
    QTest::newRow("text wrapping") << make<TextWrappingProperties>()
                                   << QStringList{QStringLiteral("type_wrap=0")};
    QTest::newRow("text wrapping per screen")
        << make<TextWrappingRespProperties>() << QStringList{QStringLiteral("margin=5")};
    // No colour is written as empty text, which keeps it apart from opaque black, written
    // "#ff000000".
    QTest::newRow("colour without colour") << make<WColorRGBA>() << QStringList{QStringLiteral("col=")};
    // Colours are written as "#aarrggbb", with alpha first, so the leading "ff" in both values
    // means fully opaque.
    QTest::newRow("gradient from light to dark blue")
        << make<WGradient>()
        << QStringList{QStringLiteral("pt1=10;10"), QStringLiteral("pt2=50;50"),
                       QStringLiteral("col1/col=#ff5a9ff6"), QStringLiteral("col2/col=#ff226fdb")};
    QTest::newRow("legacy text fonts")
        << make<ProjectTextFonts>() << QStringList{QStringLiteral("google_fonts=")};
    QTest::newRow("automatic translation")
        << make<ZqAutoTrProjectSettings>()
        << QStringList{QStringLiteral("enabled=0"), QStringLiteral("LangReference="),
                       QStringLiteral("SimulateTranslate=0"), QStringLiteral("default_strategy=1")};
    QTest::newRow("social bar hidden with no value")
        << make<SocialToolbarSettings>()
        << QStringList{QStringLiteral("components=")} +
               prefixed(QStringLiteral("r_enabled"), kResponsiveIntKeys) +
               prefixed(QStringLiteral("r_Disposition"), kResponsiveIntKeys);
    // Combines the shared lists at three depths: the picture holds an image source under
    // "img/picto", the icon keys are written next to it, and the image usage hangs directly below
    // the item. Changing the defaults of any of those parts also affects this row.
    QTest::newRow("social bar item white on black")
        << make<SocialToolbarItemData>()
        << QStringList{QStringLiteral("type=0"), QStringLiteral("custom_name="), QStringLiteral("link="),
                       QStringLiteral("img/type_picto=0")} +
               prefixed(QStringLiteral("img/picto"), kImageSourceKeys) +
               QStringList{QStringLiteral("img/svg_picto/type=0"), QStringLiteral("img/svg_picto/key="),
                           QStringLiteral("img/svg_picto/sub_key=")} +
               prefixed(QStringLiteral("imageUsage"), kImageUsageKeys) +
               QStringList{QStringLiteral("ColorText/col=#ffffffff"),
                           QStringLiteral("ColorBg/col=#ff000000")};
}

// Compares whole lists, so an extra, missing or moved key fails as surely as a wrong value.
void TestRecordKeys::defaultsInKeyOrder()
{
    QFETCH(RecordFactory, factory);
    QFETCH(QStringList, expected);
    // The factory hands over ownership, and the record is deleted through its base type.
    std::unique_ptr<Serializable> record(factory());
    QCOMPARE(leaves(*record), expected);
}

// Each row pairs a blank record with a filled one of the same type. The setup has to change at
// least one written value, otherwise the body rejects the row, so values are picked to differ from
// the defaults listed above.
void TestRecordKeys::roundTrip_data()
{
    QTest::addColumn<RecordFactory>("blank");
    QTest::addColumn<RecordFactory>("factory");
    QTest::newRow("search index sync instance")
        << make<FullTextIndexSyncInstance>() << make<FullTextIndexSyncInstance>([](auto &r) {
               r.setLang(QStringLiteral("fr"));
               r.setUuidRes(QStringLiteral("res"));
               // Gives a new uid on each call, so no fixed text could be expected here. The body
               // compares with the text that was written instead.
               setNewUpdateUuid(&r);
           });
    QTest::newRow("image source") << make<WebImageSource>() << make<WebImageSource>([](auto &r) {
        r.setUuidRes(QStringLiteral("abc"));
        // Each display value moves away from its default: the lock point from 4 to 8, the display
        // type from 1 and the repeat flag from 1 to 0.
        r.display().setLockPoint(8);
        r.display().setDisplayType(ImageDisplayProperties::STRETCH);
        r.display().setRepeatContain(false);
    });
    QTest::newRow("image usage") << make<WebImageUsage>() << make<WebImageUsage>([](auto &r) {
        r.setType(1);
        r.setSrc(QStringLiteral("pic"));
        r.setSize(QSize(300, 200));
        r.setDoubleDensity(true);
        r.setJpegQuality(70);
    });
    QTest::newRow("custom code per language with files") << make<HtmlCode>() << make<HtmlCode>([](auto &r) {
        // Markup inside the code must be escaped on writing, or the tags would be read back as XML
        // elements. The shared text is set before switching to per-language codes, so both kinds
        // of storage are filled.
        r.setCode(QString(), QStringLiteral("<script>shared</script>"));
        r.setLangDependant(true);
        r.setCode(QStringLiteral("fr"), QStringLiteral("<?php echo 'fr'; ?>"));
        // XML parsers turn a raw CR LF into a single LF, so this line ending survives only if it
        // is written in a protected form.
        r.setCode(QStringLiteral("en"), QStringLiteral("en\r\ncode"));
        r.setSyntax(5);
        r.setEnabled(false);
    });
    QTest::newRow(".htaccess") << make<HtaccessProjectProperty>()
                               << make<HtaccessProjectProperty>([](auto &r) {
                                      r.content().setEnabled(true);
                                      r.content().setCode(QString(), QStringLiteral("Options -Indexes"));
                                      r.setEcwidCleanUrlActivated(true);
                                  });
    // The group refers to its member by uid. If reading gave accounts new uids, that reference
    // would no longer point to Ann.
    QTest::newRow("site accounts keep their uids")
        << make<RestrictedWebsiteAccess>() << make<RestrictedWebsiteAccess>([](auto &r) {
               RestrictedAccount user;
               user.setLogin(QStringLiteral("Ann"));
               RestrictedAccount group;
               group.setType(RestrictedAccount::GROUP);
               group.setLogin(QStringLiteral("staff"));
               group.setGroupMembers({user.getUID()});
               r.setAccounts({user, group});
           });
    QTest::newRow("page access") << make<RestrictedPageAccess>() << make<RestrictedPageAccess>([](auto &r) {
        r.setEnabled(true);
        r.setEntries({QStringLiteral("a"), QStringLiteral("b")});
    });
    // Sets each of the ten keys this record writes, so a nested setting that is written but not
    // read back cannot go unnoticed.
    QTest::newRow("publication settings")
        << make<ProjectPublicationSettings>() << make<ProjectPublicationSettings>([](auto &r) {
               r.setTypePublication(2);
               r.localSettings().setLocalFolder(QStringLiteral("/tmp/site"));
               r.serverSettings().setHost(QStringLiteral("ftp.example.org"));
               r.serverSettings().setPort(2121);
               r.serverSettings().setUser(QStringLiteral("site"));
               r.serverSettings().setRemoteFolder(QStringLiteral("www"));
               r.serverSettings().setPublicAddress(QStringLiteral("https://example.org/"));
               r.serverSettings().setTrustedCertificateFile(QStringLiteral("/tmp/ca.pem"));
               r.serverSettings().setPlainLogin(ServerSettings::PlainLogin::Refused);
               r.options().setPublishNoUnicode(true);
           });
    QTest::newRow("developer options") << make<ExtraHtmlProperty>() << make<ExtraHtmlProperty>([](auto &r) {
        r.devOptions().setEnabled(true);
        r.devOptions().setCssClass(QStringLiteral("a b"));
        r.setFloat(true);
    });
    QTest::newRow("animation") << make<AnimationProperty>() << make<AnimationProperty>([](auto &r) {
        r.setEnabled(true);
        r.setEffect(QStringLiteral("bounceIn"));
    });
    QTest::newRow("animation with a value")
        << make<AnimationProperty>() << make<AnimationProperty>([](auto &r) {
               // Covers a list whose elements are records themselves, which the effect name in the
               // row above does not touch.
               r.setValues({AnimValueProperty(QStringLiteral("delay"), QStringLiteral("2s"))});
           });
    QTest::newRow("graphic filters with a repeated kind")
        << make<FilterGraphicProperty>() << make<FilterGraphicProperty>([](auto &r) {
               r.setEnabled(true);
               // Kind 1 occurs twice, with 40 and 10, and another kind stands between them.
               // Storage keyed or sorted by kind would lose an entry or change the order.
               r.filters() = {FilterGraphicsItem(1, 40), FilterGraphicsItem(3, 90),
                              FilterGraphicsItem(1, 10)};
           });
    QTest::newRow("parallax fast") << make<ParallaxProperty>() << make<ParallaxProperty>([](auto &r) {
        r.setEnabled(true);
        r.setSpeed(3);
    });
    QTest::newRow("parallax per screen")
        << make<ParallaxV2Property>() << make<ParallaxV2Property>([](auto &r) {
               r.setScaleImage(150);
               // Values are set for one named screen each, "960" for the speed and "320" for the
               // offset. The offset is negative, so the sign must survive as well.
               r.setSpeedPercent(40, QStringLiteral("960"));
               r.setOffsetY(-12, QStringLiteral("320"));
           });
    QTest::newRow("roll-over picture") << make<RollOverProperty>() << make<RollOverProperty>([](auto &r) {
        r.setEnabled(true);
        r.setTypeEffect(1);
        r.image().setUuidRes(QStringLiteral("res-1"));
    });
    QTest::newRow("floating mode") << make<FloatingModeProperty>()
                                   << make<FloatingModeProperty>([](auto &r) { r.setLockPoint(8); });
    // With alpha written first, QColor(1, 2, 3, 4) becomes "#04010203"; mixing up the channel
    // order on reading would change the text.
    QTest::newRow("colour with alpha")
        << make<WColorRGBA>() << make<WColorRGBA>([](auto &r) { r.setColor(QColor(1, 2, 3, 4)); });
    QTest::newRow("gradient with points beyond the box and no second colour")
        << make<WGradient>() << make<WGradient>([](auto &r) {
               // Coordinates below 0 and above 100 must not be clamped. The fractions chosen, such
               // as 0.125 and 103.75, are exact in binary, so rounding cannot blur the comparison.
               r.firstPoint() = QPointF(-2.5, 0.125);
               r.secondPoint() = QPointF(103.75, 50);
               r.firstColor().setColor(QColor(1, 2, 3, 4));
               // A blank gradient already has a second colour, so reading the empty text must
               // actively clear it and not just skip it.
               r.secondColor().setColor(QColor());
           });
    QTest::newRow("legacy text fonts") << make<ProjectTextFonts>() << make<ProjectTextFonts>([](auto &r) {
        // The container is destroyed when the setup returns, before the record is written, so the
        // record has to keep its own copy of what it needs.
        SmtWebfontContainer fonts;
        fonts.insert(new WebFont_GFont_Datas(QStringLiteral("Roboto"), {QStringLiteral("700")}));
        r.addWebFonts(fonts);
    });
    QTest::newRow("automatic translation")
        << make<ZqAutoTrProjectSettings>() << make<ZqAutoTrProjectSettings>([](auto &r) {
               r.setEnabled(true);
               r.setLangReference(QStringLiteral("pt_br"));
               r.setSimulateTranslate(true);
               // The default strategy is 1, so 0 is the value that shows whether this key is
               // really read.
               r.setDefaultStrategy(0);
           });
    // Uses one filled and one untouched item, so both the number of items and their order have to
    // be restored, and defaults must not pick up values from the item before. The link contains
    // spaces and a query, which must come back unchanged.
    QTest::newRow("social bar with items")
        << make<SocialToolbarSettings>() << make<SocialToolbarSettings>([](auto &r) {
               auto *item = new SocialToolbarItemData();
               item->setCustomName(QStringLiteral("Mail"));
               item->setLink(QStringLiteral("mailto:?subject=Check This out"));
               item->picture().setTypePicto(PictureGenericData::PICTO_SVG);
               item->picture().svgPicto().setKey(QStringLiteral("envelope"));
               item->colorBackground().setColor(Qt::red);
               r.items().append(item);
               r.items().append(new SocialToolbarItemData());
               r.enabledByScreen().setResponsive(true);
               // A value for one screen is stored here, and a value that does not depend on the
               // screen on the next line, so both ways of storing a per-screen number are covered.
               r.enabledByScreen().setComputedValue(1, QStringLiteral("960"));
               r.dispositionByScreen().setNoRespValue(2);
           });
}

// Writes the filled record, reads the text into the blank one and writes that again. Comparing
// text needs no equality operator on the types and covers all that the record writes.
void TestRecordKeys::roundTrip()
{
    QFETCH(RecordFactory, factory);
    QFETCH(RecordFactory, blank);
    std::unique_ptr<Serializable> written(factory());
    std::unique_ptr<Serializable> read(blank());
    const QString text = written->toString();
    // Guards the test itself: if the setup changed nothing, a fromString() that read nothing would
    // still pass the last comparison.
    QVERIFY(text != read->toString());
    QVERIFY(read->fromString(text));
    QCOMPARE(read->toString(), text);
}

// The moc output needs the complete class above it, because Q_OBJECT is used in a .cpp file and
// not in a header.
APP_TEST_MAIN(TestRecordKeys)
#include "tst_recordkeys.moc"
