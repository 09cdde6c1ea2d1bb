/*
 * Turns an old menu element into a new menu item in three stages: graphics, then the tree of
 * entries, then the labels. The last two are tied by numbering: readEntry() stores each entry's
 * uuid under the next number in depth-first order, and readLanguageObject() counts through a
 * language's flat label list to find the same uuids again. Paths are relative to the one focus of
 * the XML document, so code that moves the focus has to set it again before the next relative path
 * is read.
 */
#include "VrelkDataDynMenu.h"

#include "MIGRATION_PROJETCS/ZQ4/MapBasePageZq4.h"
#include "MIGRATION_PROJETCS/ZQ4/MigrationXmlDocument.h"
#include "MIGRATION_PROJETCS/ZQ4/MigrationZq4MainProcess.h"
#include "Zq4LinkConversion.h"

namespace {

const QString MENU_GRAPHICS = QStringLiteral("./menu_graphics/");

} // namespace

void VrelkDataDynMenu::readElement(MapBasePageZq4 &page)
{
    VrelkDataBaseComponent::readElement(page);
    readGraphics();
    readSubMenuGraphics();
    const QList<QXmlItem> topLevel = xml().items(QStringLiteral("./menu_data/childs/OBJECT"));
    for (const QXmlItem &element : topLevel) {
        DataItemMenuEntry entry;
        readEntry(element, entry, 1);
        mMenu.entries().append(entry);
    }
    // The entries moved the focus into the menu tree, so it is put back before the language
    // objects are read. Labels come last because they need the numbers handed out by readEntry().
    refocus();
    readLanguageObjects();
}

void VrelkDataDynMenu::readGraphics()
{
    MigrationXmlDocument &doc = xml();
    mMenu.textStyle().setFontFamily(
        doc.stringValue(MENU_GRAPHICS + QStringLiteral("root_style/text_style/family")));
    // The old style only knows bold or not, which becomes the CSS weight 700 or 400.
    mMenu.textStyle().setWeight(
        doc.boolValue(MENU_GRAPHICS + QStringLiteral("root_style/text_style/bold")) ? 700 : 400);
    StateButtonProperty &normal = mMenu.normalState();
    normal.setTransparentColors();
    normal.backgroundColor() = WColorRGBA(
        doc.colorValue(MENU_GRAPHICS + QStringLiteral("gradient_bg_main_menu/col1/col"), Qt::transparent));
    // The second colour stays transparent unless the old menu has a gradient, even when its col2
    // is filled in.
    normal.gradientColor() = WColorRGBA(Qt::transparent);
    if (doc.boolValue(MENU_GRAPHICS + QStringLiteral("gradient_bg_main_menu/has_gradient")))
        normal.gradientColor() = WColorRGBA(doc.colorValue(
            MENU_GRAPHICS + QStringLiteral("gradient_bg_main_menu/col2/col"), Qt::transparent));
    normal.firstBorderColor() = WColorRGBA(
        doc.colorValue(MENU_GRAPHICS + QStringLiteral("main_menu_border_color/col"), Qt::transparent));
    normal.textColor() = WColorRGBA(
        doc.colorValue(MENU_GRAPHICS + QStringLiteral("root_style/text_style/color/col"), Qt::black));
    readOverState(mMenu.overState(), QStringLiteral("root_style/over_style/"), QStringLiteral("bg-color"),
                  QStringLiteral("color"));
}

void VrelkDataDynMenu::readSubMenuGraphics()
{
    MigrationXmlDocument &doc = xml();
    SubMenuProperties &sub = mMenu.subMenu();
    sub.backgroundColor() = WColorRGBA(
        doc.colorValue(MENU_GRAPHICS + QStringLiteral("gradient_bg_sub_menu/col1/col"), Qt::white));
    sub.textColor() = WColorRGBA(
        doc.colorValue(MENU_GRAPHICS + QStringLiteral("submenu_style/text_style/color/col"), Qt::black));
    readOverState(sub.overState(), QStringLiteral("submenu_style/over_style/"), QStringLiteral("color_bg"),
                  QStringLiteral("color_text"));
}

// The element names are parameters because the two old styles differ: bg-color and color for the
// main menu, color_bg and color_text for sub-menus. The sub-menu background, for example, is read
// from ./menu_graphics/submenu_style/over_style/color_bg/col.
void VrelkDataDynMenu::readOverState(StateOverSubMenuProperty &state, const QString &path,
                                     const QString &background, const QString &text)
{
    const QString base = MENU_GRAPHICS + path;
    // Switched on, never off: the new menu's default stays otherwise.
    if (!xml().boolValue(base + QStringLiteral("enabled")))
        return;
    state.setEnabled(true);
    state.backgroundColor() =
        WColorRGBA(xml().colorValue(base + background + QStringLiteral("/col"), Qt::transparent));
    state.textColor() = WColorRGBA(xml().colorValue(base + text + QStringLiteral("/col"), Qt::black));
}

void VrelkDataDynMenu::readEntry(const QXmlItem &element, DataItemMenuEntry &entry, int depth)
{
    // The uuid has to exist before it is stored under the entry's number below.
    entry.ensureUuid();
    xml().setFocus(element);
    Zq4LinkConversion::linkValue(xml(), QStringLiteral("./data/link"), entry.link(), process());
    // An entry takes its number before its children do, as in the label lists: A with a child A1,
    // followed by B, gives 0, 1 and 2.
    mEntryUuids.insert(mEntryCount++, entry.uuid());
    const QList<QXmlItem> children = xml().items(QStringLiteral("./childs/OBJECT"));
    // Depth starts at 1, so entries at depth 32 are still read but their sub-entries are not. If
    // such an entry has number 40 and 3 entries below it, the count goes from 41 to 44 and the
    // next entry gets 44.
    if (depth >= MAX_DEPTH) {
        if (!children.isEmpty() && !mDepthWarned) {
            mDepthWarned = true;
            addPageWarning(MigrationZq4MainProcess::tr("menu entries deeper than %1 levels are left out.")
                               .arg(MAX_DEPTH));
        }
        // Their labels still come in the list: the later entries keep theirs.
        mEntryCount += xml().items(QStringLiteral(".//childs/OBJECT")).size();
        return;
    }
    for (const QXmlItem &child : children) {
        DataItemMenuEntry childEntry;
        readEntry(child, childEntry, depth + 1);
        // Appended only once it is filled, because the list takes a copy.
        entry.children().append(childEntry);
    }
    xml().setFocus(element);
}

// Numbers of left-out entries have no uuid, so their labels land under an empty key. An entry for
// which the list has no label gets an empty text in this language.
void VrelkDataDynMenu::readLanguageObject(const LangKey &key)
{
    QMap<QString, QString> labels;
    int number = 0;
    for (const QXmlItem &object : xml().items(QStringLiteral("./data/OBJECT"))) {
        xml().setFocus(object);
        labels.insert(mEntryUuids.value(number++), xml().stringValue(QStringLiteral("./label")));
    }
    for (DataItemMenuEntry &entry : mMenu.entries())
        applyLabels(entry, key.code(), labels);
}

void VrelkDataDynMenu::applyLabels(DataItemMenuEntry &entry, const QString &language,
                                   const QMap<QString, QString> &labels)
{
    entry.label().setPlainText(language, labels.value(entry.uuid()));
    for (DataItemMenuEntry &child : entry.children())
        applyLabels(child, language, labels);
}
