/*
 * Writes a menu's HTML and the CSS that goes with it. The markup contains both the small-screen
 * button and the bar with its nested lists, and the per-screen rules then display one of the two.
 * Selectors start with a class name derived from the item counter, which keeps the rules of
 * several menus on a page apart. Rules that depend on a screen's record are gathered per selector
 * and stored at the end, while the rest go once into the page-wide blocks. Link addresses and
 * attributes come from LinkHtmlBuilder.
 */
#include "MenuHtmlWriter.h"

#include "ComponentItems/Menu/DataItemMenu.h"
#include "FileUtils.h"
#include "HTMLUtils.h"
#include "LinkModel/EntityLink.h"
#include "LinkModel/EntitySwitchLang.h"
#include "LinkModel/LinkHtmlBuilder.h"
#include "LocalizationHelpers.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "Project/Project.h"
#include "Project/Screens/GenerationScreenList.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"
#include "WebSynchronization/GenerationPage/CssSelectorBlocks.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

#include <QPair>
#include <QTextStream>

namespace {

// The address of an entry that leads nowhere; "javascript:void()" would
// throw on a click.
const QString NO_ADDRESS = QStringLiteral("javascript:void(0)");

// The colours of the items of a list, and under the pointer when its hover
// look is on.
void writeItemColors(CssSelectorBlocks &blocks, const WColorRGBA &text, const StateOverSubMenuProperty &over)
{
    // Block 0 takes the normal declarations and block 1 those under the pointer. With the hover
    // look off, block 1 is not touched.
    blocks.block(0)->setColorProperty(QStringLiteral("color"), text);
    if (!over.isEnabled())
        return;
    blocks.block(1)->setColorProperty(QStringLiteral("background-color"), over.backgroundColor());
    blocks.block(1)->setColorProperty(QStringLiteral("color"), over.textColor());
}

// The items of a drop-down list.
void writeListItemCss(CssSelectorBlocks &blocks, const SubMenuProperties &look)
{
    blocks.block(0)->setProperty(QStringLiteral("padding"), QStringLiteral("8px"));
    writeItemColors(blocks, look.textColor(), look.overState());
    blocks.block(0)->setProperty(QStringLiteral("text-decoration"), QStringLiteral("none"));
}

} // namespace

// With an item counter of 7 the class name is "trvo-menunid7". It is built from mContext, which
// must therefore be declared before mMenuId in the class: members are initialized in declaration
// order, whatever the order of this list.
MenuHtmlWriter::MenuHtmlWriter(DataItemMenu &menu, ItemGenerationContext *context)
    : mMenu(menu)
    , mItem(context)
    , mContext(context->componentContext())
    , mMenuId(QStringLiteral("trvo-menunid%1").arg(mContext->itemCounter()))
{}

QString MenuHtmlWriter::hamburgerIconPath()
{
    return QStringLiteral(":/menu/icon_hamburger.svg");
}

// Button and bar are both written whatever the screen, since one page serves all screens and
// writeScreenCss picks the visible one. The single arg value fills both "%1" places of the
// wrapper, as class and as data attribute.
void MenuHtmlWriter::writeMenuHtml(QTextStream &out) const
{
    out << QStringLiteral("<div class=\"%1 trvo-menu-wrapper\" data-menu-unid=\"%1\">\n").arg(mMenuId);
    out << QStringLiteral("<div class=\" trvo-menu-bt-hamburger\" %1>\n").arg(hamburgerAttributes());
    writeHamburgerSvg(out, hamburgerIconPath());
    out << QStringLiteral("</div>\n");
    out << QStringLiteral("<div class=\"trvo-menu\" role=\"navigation\" aria-label=\"Main menu\"  %1>\n")
               .arg(barAttributes());
    out << QStringLiteral(
               "<ul class=\"%1 trvo-menu-frame-main\" style=\"display:flex;justify-content:right;\" "
               "role=\"menubar\">\n")
               .arg(mMenuId);
    writeEntries(out);
    out << QStringLiteral("</ul>\n</div>\n</div>\n");
}

void MenuHtmlWriter::writeEntries(QTextStream &out) const
{
    // The entry type is looked at only here, for the top level. A languages entry expands in place
    // to one item per language, and an entry of an unknown type writes nothing.
    for (const DataItemMenuEntry &entry : mMenu.entries()) {
        if (entry.entryType() == DataItemMenuEntry::ENTRY_LINK)
            writeLinkEntry(out, entry, 0);
        else if (entry.entryType() == DataItemMenuEntry::ENTRY_LANGUAGES)
            writeLanguageEntries(out);
    }
}

// Writes one list item and, for an entry with children, a nested list by calling itself with depth
// + 1. Each call closes the tags it opened, so the nesting follows the tree.
void MenuHtmlWriter::writeLinkEntry(QTextStream &out, const DataItemMenuEntry &entry, int depth) const
{
    out << QStringLiteral("<li role=\"presentation\" >\n");
    // The label is escaped before it enters the markup, so characters such as "<" or a quote in it
    // cannot break the tags around it.
    const QString label =
        HTMLUtils::encodeToHtmlAttribute(entry.label().toPlainText(mContext->langKey().code()));
    LinkHtmlBuilder links(mContext);
    const QString linkAttributes = links.attributes(entry.link());
    if (entry.hasChildren()) {
        // Only top-level entries with children show the down arrow; at depth 1 and deeper the
        // string is empty.
        const QString arrow = depth == 0 ? QStringLiteral("<span>&nbsp;&#9662;</span>") : QString();
        // An entry that opens a list may also have a link of its own, and this class marks that
        // case.
        const QString linkClass = entry.link().isNone() ? QString() : QStringLiteral("trvoLink");
        // The leading space belongs to the attributes: it parts them from aria-haspopup="true" and
        // disappears with them when there are none.
        const QString opened =
            linkAttributes.isEmpty() ? QString() : QString(QLatin1Char(' ') + linkAttributes);
        out << QStringLiteral("<a class=\"trvo-menu-item trvoMenuPopupItem  %1\" role=\"menuitem\" "
                              "aria-haspopup=\"true\"%2>%3%4</a>\n")
                   .arg(linkClass, opened, label, arrow);
        // The nested list repeats the menu's class name, because selectors such as
        // ".trvo-menunid7.trvo-menu-frame" need both classes on the same element.
        out << QStringLiteral("<ul class=\"%1 trvo-menu-frame\" role=\"menu\" >\n").arg(mMenuId);
        for (const DataItemMenuEntry &child : entry.children())
            writeLinkEntry(out, child, depth + 1);
        out << QStringLiteral("</ul>\n");
    } else {
        out << QStringLiteral("<a class=\"trvo-menu-item \" role=\"menuitem\" %1 >%2</a>\n")
                   .arg(linkAttributes, label);
    }
    out << QStringLiteral("</li>\n");
}

// Writes one item per active language straight into the surrounding list, without a sub-list.
// Without a project nothing is written.
void MenuHtmlWriter::writeLanguageEntries(QTextStream &out) const
{
    Project *project = mContext->project();
    if (!project)
        return;
    for (const ProjectLangSettingsEntry &language : project->langSettings().activeEntries()) {
        QString href = languageHref(language.code());
        // An empty address would make a click reload the page, so it is replaced by one that does
        // nothing.
        if (href.isEmpty())
            href = NO_ADDRESS;
        out << QStringLiteral("<li role=\"presentation\" >\n");
        out << QStringLiteral("<a class=\"trvo-menu-item \" role=\"menuitem\" href=\"%1\" >%2</a>\n")
                   .arg(HTMLUtils::encodeToHtmlAttribute(href),
                        HTMLUtils::encodeToHtmlAttribute(
                            LocalizationHelpers::labelLanguage(language.isoCode(), false)));
        out << QStringLiteral("</li>\n");
    }
}

// Builds a temporary language-switch link and has LinkHtmlBuilder resolve it, so that these
// addresses follow the same path as other links. The result may be empty, which the caller
// handles.
QString MenuHtmlWriter::languageHref(const QString &langCode) const
{
    EntitySwitchLang *target = new EntitySwitchLang;
    target->setLang(langCode);
    EntityLink link;
    link.setType(LINK_SWITCH_LANG);
    link.setTarget(target);
    LinkHtmlBuilder builder(mContext);
    builder.resolve(link);
    return builder.href();
}

void MenuHtmlWriter::writeHamburgerSvg(QTextStream &out, const QString &path)
{
    // The SVG is placed inline in the page, where an XML declaration is not allowed. Only this
    // exact spelling is removed, so an icon file with an encoding in its declaration would keep
    // it.
    out << QString::fromUtf8(FileUtils::readFileContent(path))
               .remove(QStringLiteral("<?xml version=\"1.0\"?>"));
}

QString MenuHtmlWriter::hamburgerAttributes() const
{
    const HamburgerMenuProperties &collapsed = mMenu.collapsedMenu();
    const StickyMenuProperties &sticky = collapsed.sticky();
    if (!sticky.isEnabled())
        return QString();
    // The unquoted values end at the next white space, so the spaces around each piece are needed
    // to keep the attributes apart.
    return QStringLiteral(" data-sticky=true ") +
           QStringLiteral(" data-sticky-text-icon=\"%1\" ").arg(collapsed.iconColor().toCss()) +
           QStringLiteral(" data-sticky-bg=\"%1\" ").arg(sticky.backgroundColor().toCss()) +
           QStringLiteral(" data-sticky-large=%1 ")
               .arg(sticky.isLarge() ? QStringLiteral("true") : QStringLiteral("false"));
}

QString MenuHtmlWriter::barAttributes() const
{
    const StickyMenuProperties &sticky = mMenu.sticky();
    if (!sticky.isEnabled())
        return QString();
    QString attributes = QStringLiteral(" data-sticky=true ") +
                         QStringLiteral(" data-sticky-bg=\"%1\" ").arg(sticky.backgroundColor().toCss());
    // Unlike the button's attributes, which state true or false, the bar's carry the large flag
    // only when it is on.
    if (sticky.isLarge())
        attributes += QStringLiteral(" data-sticky-large=true ");
    return attributes;
}

// A leading space in the argument decides the match: " .trvo-menu" gives ".trvo-menunid7
// .trvo-menu", an element inside the menu, while ".trvo-menu-frame" gives
// ".trvo-menunid7.trvo-menu-frame", an element with both classes.
QString MenuHtmlWriter::selector(const QString &rest) const
{
    return QLatin1Char('.') + mMenuId + rest;
}

// The first call writes what depends on a screen's record, the second what holds for the whole
// page.
void MenuHtmlWriter::writeMenuCss()
{
    writeScreenCss();
    writePageWideCss();
}

void MenuHtmlWriter::writeScreenCss()
{
    // Collects, by full selector, the blocks of all screens, so that each selector is stored once
    // after the loop.
    QMap<QString, ScreenCssMap> rules;
    for (const GenerationScreenPair &pair : mItem->screenList()) {
        DataResponsiveMenu *record = mMenu.responsiveMenu(ScreenKey(pair.source(), true));
        const bool collapsed = record->isCollapsed();
        // A collapsed menu takes the look of the list its button opens, a bar that of its
        // drop-down lists; the item and frame rules below use whichever was chosen.
        const SubMenuProperties &look = collapsed ? mMenu.collapsedMenu().subMenu() : mMenu.subMenu();
        const auto blocksOf = [&rules, &pair, this](const QString &rest) -> CssSelectorBlocks & {
            return blocksForScreen(rules[selector(rest)], pair);
        };

        CssBlock *bar = blocksOf(QStringLiteral(" .trvo-menu")).block(0);
        if (collapsed) {
            bar->setProperty(QStringLiteral("display"), QStringLiteral("none"));
        } else {
            bar->setProperty(QStringLiteral("display"), QStringLiteral("flex"));
            // Left alignment writes no declaration, as a flex container starts at the left by
            // default in left-to-right text.
            const int align = mMenu.textStyle().align();
            if (align == int(SimpleTextStyleProperty::Align::Center))
                bar->setProperty(QStringLiteral("justify-content"), QStringLiteral("center"));
            else if (align == int(SimpleTextStyleProperty::Align::Right))
                bar->setProperty(QStringLiteral("justify-content"), QStringLiteral("flex-end"));
            bar->setProperty(QStringLiteral("font-size"), CssBlock::pixels(record->fontSize()));
        }

        writeListItemCss(blocksOf(QStringLiteral(".trvo-menu-frame .trvo-menu-item")), look);

        CssSelectorBlocks &pageItem = blocksOf(QStringLiteral(" .trvoMenuPageItem"));
        writeItemColors(pageItem, look.textColor(), look.overState());
        look.textStyle().writeFontCss(*pageItem.block(0), false);

        CssBlock *frame = blocksOf(QStringLiteral(".trvo-menu-frame")).block(0);
        frame->setColorProperty(QStringLiteral("background-color"), look.backgroundColor());
        frame->setProperty(QStringLiteral("padding"), QStringLiteral("10px"));
        frame->setProperty(QStringLiteral("margin"), QStringLiteral("0px"));
        frame->setProperty(QStringLiteral("min-width"), QStringLiteral("200px"));
        frame->setProperty(QStringLiteral("box-shadow"), QStringLiteral("10px 10px 5px rgba(0,0,0,0.1)"));
        frame->setProperty(QStringLiteral("font-size"), CssBlock::pixels(record->subMenuFontSize()));
        look.textStyle().writeFontCss(*frame, false);

        CssBlock *group = blocksOf(QStringLiteral(" .trvoMenuPageGroupItem")).block(0);
        group->setColorProperty(QStringLiteral("background-color"), look.backgroundColor());
        group->setProperty(QStringLiteral("box-shadow"), QStringLiteral("10px 10px 5px rgba(0,0,0,0.2)"));

        CssBlock *button = blocksOf(QStringLiteral(" .trvo-menu-bt-hamburger")).block(0);
        // The mirror of the bar's display above: for each screen exactly one of bar and button is
        // shown, so the two conditions must stay opposite.
        button->setProperty(QStringLiteral("display"),
                            collapsed ? QStringLiteral("flex") : QStringLiteral("none"));
        switch (mMenu.collapsedMenu().iconPosition()) {
        case HamburgerMenuProperties::ICON_LEFT:
            button->setProperty(QStringLiteral("justify-content"), QStringLiteral("flex-start"));
            break;
        case HamburgerMenuProperties::ICON_CENTER:
            button->setProperty(QStringLiteral("justify-content"), QStringLiteral("center"));
            break;
        case HamburgerMenuProperties::ICON_RIGHT:
            button->setProperty(QStringLiteral("justify-content"), QStringLiteral("flex-end"));
            break;
        // An unknown stored position writes no alignment and leaves the browser's default.
        default:
            break;
        }

        blocksOf(QStringLiteral(".trvoBgMenu"))
            .block(0)
            ->setProperty(QStringLiteral("font-size"), CssBlock::pixels(record->collapsedFontSize()));

        CssBlock *icon = blocksOf(QStringLiteral(" .trvo-menu-bt-hamburger svg")).block(0);
        icon->setProperty(QStringLiteral("transform"), QStringLiteral("scale(0.8)"));
        // The icon is a square as high as the menu's box. A box 50 high gives an SVG of 50 by 50
        // pixels, drawn at 40 by 40 by the scale of 0.8, while its layout space stays 50.
        const QString side = CssBlock::pixels(record->geometry().size().height());
        icon->setProperty(QStringLiteral("width"), side);
        icon->setProperty(QStringLiteral("height"), side);
    }
    CssRuleMaps &css = mContext->css();
    for (auto it = rules.begin(); it != rules.end(); ++it)
        css.screenBlocks(it.key()) = it.value();
}

void MenuHtmlWriter::writePageWideCss()
{
    CssRuleMaps &css = mContext->css();

    CssSelectorBlocks barItem;
    CssBlock *item = barItem.block(0);
    // The shorthand is set before the two sides, because in CSS a later "padding" would reset them
    // to 0.
    item->setProperty(QStringLiteral("padding"), QStringLiteral("0px"));
    item->setProperty(QStringLiteral("padding-right"), QStringLiteral("10px"));
    item->setProperty(QStringLiteral("padding-left"), QStringLiteral("10px"));
    mMenu.textStyle().writeFontCss(*item, false);
    writeItemColors(barItem, mMenu.normalState().textColor(), mMenu.overState());
    item->setProperty(QStringLiteral("text-decoration"), QStringLiteral("none"));
    css.globalBlocks(selector(QStringLiteral(" .trvo-menu-frame-main .trvo-menu-item"))) = barItem;

    CssSelectorBlocks listItem;
    // The same selector also gets per-screen blocks in writeScreenCss. This page-wide version uses
    // the drop-down look, whichever form a screen shows.
    writeListItemCss(listItem, mMenu.subMenu());
    css.globalBlocks(selector(QStringLiteral(".trvo-menu-frame .trvo-menu-item"))) = listItem;

    // Each row pairs a selector ending with its declarations, so another padding class needs only
    // another row here.
    const QList<QPair<QString, QList<QPair<QString, QString>>>> paddings{
        {QStringLiteral(" .trvoMenuItemLeftPad"), {{QStringLiteral("padding-left"), QStringLiteral("25px")}}},
        {QStringLiteral(" .trvoMenuItemRightPad"),
         {{QStringLiteral("padding-right"), QStringLiteral("25px")}}},
        {QStringLiteral(" .trvoMenuItemVerticalPad"),
         {{QStringLiteral("padding-top"), QStringLiteral("15px")},
          {QStringLiteral("padding-bottom"), QStringLiteral("15px")}}}};
    for (const auto &rule : paddings) {
        CssSelectorBlocks blocks;
        for (const auto &declaration : rule.second)
            blocks.block(0)->setProperty(declaration.first, declaration.second);
        css.globalBlocks(selector(rule.first)) = blocks;
    }

    CssSelectorBlocks backText;
    CssBlock *back = backText.block(0);
    back->setProperty(QStringLiteral("color"), QStringLiteral("white"));
    back->setProperty(QStringLiteral("background-color"), QStringLiteral("black"));
    back->setProperty(QStringLiteral("padding-top"), QStringLiteral("20px"));
    back->setProperty(QStringLiteral("padding-bottom"), QStringLiteral("20px"));
    // Colours and padding of this text are fixed; only its font follows the list of the collapsed
    // menu.
    mMenu.collapsedMenu().subMenu().textStyle().writeFontCss(*back, false);
    css.globalBlocks(selector(QStringLiteral(" .trvoMenuPageBackText"))) = backText;
}
