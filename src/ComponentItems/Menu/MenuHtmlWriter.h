#pragma once

#include <QString>

class ComponentGenerationContext;
class DataItemMenu;
class DataItemMenuEntry;
class ItemGenerationContext;
class QTextStream;
class SubMenuProperties;

// Writes one menu into the page being generated: the wrapper with the
// small-screen button, the bar and its lists of entries, and the rules of
// their classes. Made on the stack for one menu, after the menu's own item
// context; neither the menu nor the context is owned.
class MenuHtmlWriter
{
public:
    MenuHtmlWriter(DataItemMenu &menu, ItemGenerationContext *context);

    // The class and data attribute value that tells this menu apart on the page.
    QString menuId() const { return mMenuId; }
    // The resource of the small-screen button's picture.
    static QString hamburgerIconPath();

    void writeMenuHtml(QTextStream &out) const;
    // The per-screen rules of the bar, its lists and the small-screen
    // button, and the page-wide rules of the items.
    void writeMenuCss();

private:
    void writeEntries(QTextStream &out) const;
    void writeLinkEntry(QTextStream &out, const DataItemMenuEntry &entry, int depth) const;
    // One item per language of the site, each leading to the same page in
    // that language.
    void writeLanguageEntries(QTextStream &out) const;
    // The picture without its XML declaration, so that it sits inside HTML.
    static void writeHamburgerSvg(QTextStream &out, const QString &path);
    QString hamburgerAttributes() const;
    QString barAttributes() const;
    // The address of the page being written in another language; empty
    // when there is none to give.
    QString languageHref(const QString &langCode) const;
    void writeScreenCss();
    void writePageWideCss();
    // The selector of this menu followed by the text.
    QString selector(const QString &rest) const;

    DataItemMenu &mMenu;
    ItemGenerationContext *mItem;
    ComponentGenerationContext *mContext;
    QString mMenuId;
};
