#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class BasePage;
class BasePageTreeWidget;
class DragContainerObject;
class PageData;

// Carries out the page tree's actions on pages, template layers and folders:
// delete, make a page the homepage, and copy, paste and duplicate through
// the system clipboard (mime type MimeTypes::pages()). Works on the open
// project and on the current page; a tree, when set, gives the item acted
// on and receives pasted pages.
class PageActionHandler : public QObject
{
    Q_OBJECT
public:
    explicit PageActionHandler(QObject *parent = nullptr);

    void setTree(BasePageTreeWidget *tree) { mTree = tree; }
    // Refuses (with a warning) the homepage and the master templates, else
    // asks the user; true when the page may be removed.
    bool confirmPageRemoval(BasePage *page);

    static QString insertPageText();
    static QString insertLayerText();
    static QString insertBottomLayerText();
    static QString putAsHomePageText();
    // The clipboard holds copied pages or templates.
    static bool canPaste();

public slots:
    // The tree creates pages and layers itself.
    void insertNewPage() {}
    void insertNewTemplate() {}
    void putCurrentPageAsHomePage();
    void del();
    void copy();
    void paste();
    void duplicate();

private:
    void deleteTreeItem();
    void warn(const QString &text);
    // Whether the documents are of the tree's kind; warns and refuses otherwise.
    bool acceptsKindsOf(DragContainerObject &container);
    // Empties the page names the site uses for the page's file.
    static void clearPageNames(PageData *page);

    QPointer<BasePageTreeWidget> mTree;
};
