/*
 * Turns the settings of a floating link bar into the CSS and HTML of a generated page, and stores
 * those settings. writeCss fills two blocks, one for the bar at rest and one for the bar under the
 * pointer, while writeHtml writes the links; the two meet in the class names fl-fl, zqFa, zqText
 * and the numbered float-fb_ classes, so a name changed in one must change in the other. The
 * placement comes from disposition(), which bottomRoom also reads, so the room kept below a page
 * follows the row that the CSS draws.
 */
#include "SocialToolbarSettings.h"

#include "ColorUtils.h"
#include "HTMLUtils.h"
#include "LinkModel/LinkAddressPolicy.h"
#include "LogRecord.h"
#include "Project/Screens/GenerationScreenPair.h"
#include "Project/Screens/ScreenResponsive.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "SContext.h"
#include "TextStreamUTF8.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The tabs at the right or left edge: where the first one sits and how far
// apart they are.
const int FIRST_TAB_TOP = 160;
// The tab of index i sits at 160 + 55 * i pixels: 160, 215, 270 for the first three.
const int TAB_SPACING = 55;

// A link: its padding, and its icon's size and padding above and below.
const int LINK_PADDING = 4;
// Size and padding feed both the icon's CSS and the height of the bottom row, 20 + 2 * 10 + 2 * 4
// = 48, so the reserved room follows a change here.
const int ICON_SIZE = 20;
const int ICON_PADDING = 10;
// How far the links of the bottom row rise while the pointer is over the bar.
const int BOTTOM_ROW_LIFT = 3;
// The height of the bottom row: a link holds its icon alone.
const int BOTTOM_ROW_HEIGHT = ICON_SIZE + 2 * ICON_PADDING + 2 * LINK_PADDING;

QString pixels(int value)
{
    return QStringLiteral("%1px").arg(value);
}

bool isSide(int disposition)
{
    return disposition == SocialToolbarSettings::DISPOSITION_RIGHT ||
           disposition == SocialToolbarSettings::DISPOSITION_LEFT;
}

// The rule of the links while the pointer is over the bar: at the edge.
CssBlock hoverLinksBlock(int disposition)
{
    // Each branch overrides the very property that setLinksPlacement gave the links, so the
    // transition in linksBlock slides a tab from -160px to 0 or lifts the row from 0px to 3px. An
    // unknown disposition leaves the block empty.
    CssBlock links;
    if (disposition == SocialToolbarSettings::DISPOSITION_RIGHT)
        links.setProperty(QStringLiteral("right"), QStringLiteral("0"));
    else if (disposition == SocialToolbarSettings::DISPOSITION_LEFT)
        links.setProperty(QStringLiteral("left"), QStringLiteral("0"));
    else if (disposition == SocialToolbarSettings::DISPOSITION_BOTTOM)
        links.setProperty(QStringLiteral("bottom"), pixels(BOTTOM_ROW_LIFT));
    return links;
}

CssBlock labelBlock(int disposition)
{
    CssBlock label;
    label.setProperty(QStringLiteral("color"), QStringLiteral("#fff !important"));
    label.setProperty(QStringLiteral("text-decoration"), QStringLiteral("none"));
    label.setProperty(QStringLiteral("text-align"), QStringLiteral("center"));
    label.setProperty(QStringLiteral("line-height"), QStringLiteral("43px!important"));
    label.setProperty(QStringLiteral("vertical-align"), QStringLiteral("top!important"));
    // The bottom row shows icons alone; BOTTOM_ROW_HEIGHT counts on the label taking no height.
    if (disposition == SocialToolbarSettings::DISPOSITION_BOTTOM)
        label.setProperty(QStringLiteral("display"), QStringLiteral("none"));
    return label;
}

CssBlock iconBlock(int disposition)
{
    CssBlock icon;
    icon.setProperty(QStringLiteral("font-size"), pixels(ICON_SIZE));
    icon.setProperty(QStringLiteral("color"), QStringLiteral("#fff"));
    icon.setProperty(QStringLiteral("padding"), pixels(ICON_PADDING) + QStringLiteral(" 0"));
    icon.setProperty(QStringLiteral("width"), QStringLiteral("40px"));
    // At an edge the icon is aligned to the side of the tab that faces the page, the part in view
    // while the tab is tucked away.
    if (disposition == SocialToolbarSettings::DISPOSITION_RIGHT) {
        icon.setProperty(QStringLiteral("text-align"), QStringLiteral("left"));
        icon.setProperty(QStringLiteral("margin-left"), QStringLiteral("8px"));
    } else if (disposition == SocialToolbarSettings::DISPOSITION_LEFT) {
        icon.setProperty(QStringLiteral("text-align"), QStringLiteral("right"));
        icon.setProperty(QStringLiteral("margin-left"), QStringLiteral("8px"));
    } else if (disposition == SocialToolbarSettings::DISPOSITION_BOTTOM) {
        icon.setProperty(QStringLiteral("text-align"), QStringLiteral("center"));
    }
    return icon;
}

void setLinksPlacement(CssBlock &links, int disposition)
{
    // A side tab is 190px wide and pushed 160px past the edge, which leaves 30px of that width in
    // view, padding aside.
    if (isSide(disposition)) {
        links.setProperty(QStringLiteral("position"), QStringLiteral("fixed"));
        links.setProperty(QStringLiteral("width"), QStringLiteral("190px"));
    }
    // The markup puts the icon before the label. In a row the icon is leftmost, the part in view
    // at the right edge; at the left edge row-reverse makes it rightmost, for the same reason.
    if (disposition == SocialToolbarSettings::DISPOSITION_RIGHT) {
        links.setProperty(QStringLiteral("flex-direction"), QStringLiteral("row"));
        links.setProperty(QStringLiteral("right"), QStringLiteral("-160px"));
    } else if (disposition == SocialToolbarSettings::DISPOSITION_LEFT) {
        links.setProperty(QStringLiteral("flex-direction"), QStringLiteral("row-reverse"));
        links.setProperty(QStringLiteral("left"), QStringLiteral("-160px"));
    } else if (disposition == SocialToolbarSettings::DISPOSITION_BOTTOM) {
        links.setProperty(QStringLiteral("flex-direction"), QStringLiteral("column"));
        links.setProperty(QStringLiteral("bottom"), QStringLiteral("0px"));
        // Relative positioning keeps the link in the flex row and lets the hover rule's bottom
        // offset lift it; with static positioning that offset would do nothing.
        links.setProperty(QStringLiteral("position"), QStringLiteral("relative"));
        links.setProperty(QStringLiteral("margin-left"), QStringLiteral("2px"));
        links.setProperty(QStringLiteral("margin-right"), QStringLiteral("2px"));
    }
}

CssBlock linksBlock(int disposition)
{
    CssBlock links;
    // The bar itself ignores the pointer so that its empty area does not block the page; the links
    // must take it back here, since pointer-events is inherited.
    links.setProperty(QStringLiteral("pointer-events"), QStringLiteral("all"));
    links.setProperty(QStringLiteral("display"), QStringLiteral("flex"));
    links.setProperty(QStringLiteral("text-decoration"), QStringLiteral("none"));
    setLinksPlacement(links, disposition);
    links.setProperty(QStringLiteral("letter-spacing"), QStringLiteral("3px"));
    links.setProperty(QStringLiteral("padding"), pixels(LINK_PADDING));
    links.setProperty(QStringLiteral("z-index"), QStringLiteral("1000"));
    links.setProperty(QStringLiteral("font"), QStringLiteral("normal normal 10px Arial"));
    links.setProperty(QStringLiteral("transition"), QStringLiteral("all .25s ease"));
    links.setNestedBlock(QStringLiteral(".zqText"), labelBlock(disposition));
    links.setNestedBlock(QStringLiteral(".zqFa"), iconBlock(disposition));
    return links;
}

// Lays the bar out as a row fixed to the bottom of the window, as wide as the target screen, its
// links centred. Called after the bar got display block, so that flex is the later value.
void setBottomRow(CssBlock *bar, const GenerationScreenPair &pair)
{
    bar->setProperty(QStringLiteral("display"), QStringLiteral("flex"));
    bar->setProperty(QStringLiteral("flex-direction"), QStringLiteral("row"));
    bar->setProperty(QStringLiteral("bottom"), QStringLiteral("0px"));
    bar->setProperty(QStringLiteral("position"), QStringLiteral("fixed"));
    bar->setProperty(QStringLiteral("justify-content"), QStringLiteral("center"));
    bar->setProperty(QStringLiteral("align-items"), QStringLiteral("center"));
    bar->setProperty(QStringLiteral("width"), pair.targetPixels());
}

// The icon font's classes of the item's icon, else of its network's icon;
// empty when the catalogue has neither.
QString iconClassesOf(const SocialToolbarItemData &item)
{
    const QString own = item.picture().svgPicto().iconClasses();
    if (!own.isEmpty())
        return own;
    SvgImageRef network;
    network.setType(1);
    network.setKey(SocialToolbarItemData::defaultValue(item.type(), SocialToolbarItemData::FIELD_ICON));
    network.setSubKey(
        SocialToolbarItemData::defaultValue(item.type(), SocialToolbarItemData::FIELD_ICON_STYLE));
    return network.iconClasses();
}

// The item's address as an attribute value; "#" for an address that would
// run code or bring content of its own on the visitor's side, which the
// run's warnings name.
QString hrefOf(ComponentGenerationContext *context, const SocialToolbarItemData &item, int index)
{
    // The allowed address is encoded, since it lands between quotes in the href attribute.
    if (LinkAddressPolicy::isAllowed(item.link()))
        return HTMLUtils::encodeToHtmlAttribute(item.link());
    const QString scheme = LinkAddressPolicy::schemeOf(item.link());
    LOG_RECORD(LogRecord::Failure) << QStringLiteral("social bar link %1 (%2) of the scheme %3 refused")
                                          .arg(index)
                                          .arg(item.displayName(), scheme);
    // Without a context or a run the refusal is logged but no warning is added.
    if (SynchronizationProjectContext *run = context ? context->syncContext() : nullptr)
        run->addWarningOnce(QCoreApplication::translate("SocialToolbarSettings",
                                                        "The link \"%1\" of the social bar to an address of "
                                                        "the scheme \"%2:\" was left out: such an address "
                                                        "could run a script or show content that is not the "
                                                        "site's.")
                                .arg(item.displayName(), scheme));
    return QStringLiteral("#");
}

} // namespace

SocialToolbarSettings::SocialToolbarSettings(const SocialToolbarSettings &other)
    : Serializable(other), mEnabled(other.mEnabled), mDisposition(other.mDisposition)
{
    mItems.appendNewList(other.mItems);
}

SocialToolbarSettings &SocialToolbarSettings::operator=(const SocialToolbarSettings &other)
{
    // Without this test, a self-assignment would clear the very list it is about to copy.
    if (this == &other)
        return *this;
    Serializable::operator=(other);
    mItems.clear();
    mItems.appendNewList(other.mItems);
    mEnabled = other.mEnabled;
    mDisposition = other.mDisposition;
    return *this;
}

void SocialToolbarSettings::collectResources(ResourceUsageCollector *collector)
{
    for (SocialToolbarItemData *item : mItems)
        collector->visitResource(&item->picture().picto());
}

bool SocialToolbarSettings::isShownOnAnyScreen(ComponentGenerationContext *context) const
{
    const QList<GenerationScreenPair> pairs = context->screenPairs();
    // A screen with no value reads as 0, hidden, and a run without screen pairs gives false. The
    // context is dereferenced at once and must not be null, unlike in hrefOf.
    return std::any_of(pairs.cbegin(), pairs.cend(), [this](const GenerationScreenPair &pair) {
        return mEnabled.computedValue(pair.target().key(), 0) != 0;
    });
}

void SocialToolbarSettings::updateImageUsages(Project *project)
{
    for (SocialToolbarItemData *item : mItems)
        item->updateImageUsage(project);
}

void SocialToolbarSettings::writeCss(const GenerationScreenPair &pair, CssBlock *plain, CssBlock *hover) const
{
    // The placement is read from the source screen while the row's width comes from the target, so
    // the target gets the source's layout at its own width.
    const int disposition = this->disposition(pair.source());
    plain->setProperty(QStringLiteral("display"), QStringLiteral("block"));
    plain->setProperty(QStringLiteral("pointer-events"), QStringLiteral("none"));
    if (disposition == DISPOSITION_BOTTOM)
        setBottomRow(plain, pair);
    hover->setNestedBlock(QStringLiteral(".fl-fl"), hoverLinksBlock(disposition));
    plain->setNestedBlock(QStringLiteral(".fl-fl"), linksBlock(disposition));
    // Index i names the class here and in writeHtml, so both loops must walk the items in the same
    // order for a link to get its colour.
    for (int i = 0; i < mItems.size(); ++i) {
        CssBlock tab;
        tab.setColorProperty(QStringLiteral("background"), mItems.at(i)->colorBackground());
        // Side tabs are fixed one by one and would lie on top of each other without a top of their
        // own; the third gets 160 + 55 * 2 = 270px. In the bottom row the flex layout places the
        // links side by side.
        if (isSide(disposition))
            tab.setProperty(QStringLiteral("top"),
                            QStringLiteral("%1px").arg(FIRST_TAB_TOP + TAB_SPACING * i));
        plain->setNestedBlock(QStringLiteral(".float-fb_%1").arg(i), tab);
    }
}

void SocialToolbarSettings::generateHtml(ComponentGenerationContext *context, QString *html) const
{
    TextStreamUTF8 stream(html, QIODevice::ReadWrite);
    writeHtml(context, stream);
}

void SocialToolbarSettings::writeHtml(ComponentGenerationContext *context, QTextStream &stream) const
{
    stream << "\n"
           << "<div class=\"zqBlockSocialBar float-sm\">"
           << "\n";
    for (int i = 0; i < mItems.size(); ++i) {
        const SocialToolbarItemData &item = *mItems.at(i);
        stream << QStringLiteral("<a href=\"%1\" target=\"_blank\" class=\"fl-fl float-fb_%2\">")
                      .arg(hrefOf(context, item, i))
                      .arg(i)
               << "\n";
        stream << QStringLiteral("<i class=\"zqFa %1\"></i>").arg(iconClassesOf(item)) << "\n";
        // Tags are dropped and references decoded: what is left is text.
        stream << "<span class=\"zqText\">"
               << HTMLUtils::encodeToHtmlAttribute(
                      HTMLUtils::textWithoutHtmlTags(item.displayName(), false, true))
               << "</span>"
               << "\n";
        stream << "</a>"
               << "\n";
    }
    stream << "</div>"
           << "\n";
}

int SocialToolbarSettings::disposition(const ScreenResponsive &screen) const
{
    // A placement chosen on one screen never reaches another: a phone
    // placed like the desktop would show its tabs over its page.
    return mDisposition.ownValue(screen.key(), screen.isPhone() ? DISPOSITION_BOTTOM : DISPOSITION_LEFT);
}

int SocialToolbarSettings::bottomRoom(const ScreenResponsive &screen) const
{
    // A bottom row needs 48 + 3 = 51 pixels: its height plus the lift it makes under the pointer.
    // Whether the bar is enabled is not looked at, so the caller must ask that first.
    return disposition(screen) == DISPOSITION_BOTTOM ? BOTTOM_ROW_HEIGHT + BOTTOM_ROW_LIFT : 0;
}

QString SocialToolbarSettings::dispositionName(int disposition)
{
    // The source texts are also the lookup keys of the translations, so changing their wording
    // drops the translations made for them.
    switch (disposition) {
    case DISPOSITION_RIGHT:
        return QCoreApplication::translate("SocialToolbarSettings", "Right position");
    case DISPOSITION_BOTTOM:
        return QCoreApplication::translate("SocialToolbarSettings", "Bottom position");
    case DISPOSITION_LEFT:
        return QCoreApplication::translate("SocialToolbarSettings", "left position");
    default:
        return QStringLiteral("????");
    }
}

void SocialToolbarSettings::sync()
{
    // The quoted names are the keys of stored projects; renaming one would lose that value in
    // files already saved.
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("components"), mItems);
    c.sync(QStringLiteral("r_enabled"), mEnabled);
    c.sync(QStringLiteral("r_Disposition"), mDisposition);
}
