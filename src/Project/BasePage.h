#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QRect>
#include <QStringList>

class BasePageData;
class DataFrameExtensible;
class DataItemBase;
class DataItemFormInput;
class DataSerializableItem;
class DataWebAnchor;
class PageResponsiveData;
class PageTemplate;
class Project;
class SExplorerProject;
class PageSceneInterface;
struct PageSceneContext;
class ScreenResponsive;

// The live object of one page or template-layer document of the open project:
// it carries the document (not owned: the project owns it), the project (its
// QObject parent) and the page's modified flag, and answers the questions the
// editor and the generator ask about the page's components. A Page also
// answers for the components of the templates applied to it; see
// appliedTemplates().
class BasePage : public QObject
{
    Q_OBJECT
public:
    explicit BasePage(Project *project);

    // Writes the document to its file; the modified flag is cleared only when
    // the write succeeded. On failure error tells which file and why.
    virtual bool save(QString *error = nullptr);
    // The components whose class name is listed, own ones first.
    virtual QList<DataItemBase *> itemsOfClasses(const QStringList &classNames) const;
    // The classic form inputs, in the order of the component list, then
    // those of each applied template.
    QList<DataItemFormInput *> formInputItems() const;
    // The union of the components' rectangles on the screen (their records
    // are created when missing); an empty rectangle without component.
    virtual QRect componentsBoundingRect(const ScreenResponsive &screen);
    virtual QList<DataWebAnchor *> anchorItems() const;
    // The extensible frames of the document, then those of each applied template.
    QList<DataFrameExtensible *> frameItems() const;
    // The own item with the uid; with searchTemplates, else the first found
    // in the applied templates.
    virtual DataSerializableItem *findItem(const QString &uid, bool searchTemplates) const;
    // Explores the items, then those of the applied templates when the
    // explorer includes templates.
    virtual void exploreItems(SExplorerProject *explorer);
    virtual void visitItems(SExplorerProject *explorer);
    // Explores the links of the items and always those of the applied templates.
    virtual void exploreProjectItems(SExplorerProject *explorer);
    // The editor label; the uid when the label is empty.
    virtual QString displayName() const;
    // Puts the page's items into the scene (a page puts its templates'
    // first); the page being edited also gives the scene its height.
    virtual bool putInScene(PageSceneContext &context);
    // Copies the scene's state back: the geometry of the items of the page
    // shown and the page height of the current screen.
    virtual void storeSceneState(PageSceneInterface *scene);

    // Given once, by the project.
    void setPageData(BasePageData *data) { mPageData = data; }
    BasePageData *pageData() const { return mPageData; }
    Project *project() const { return mProject; }
    // 1 page, 2 template; 0 without document.
    int kind() const;
    // A null string without document.
    QString uid() const;

    bool isModified() const { return mModified; }
    // Marks the page as holding unsaved changes; only a successful save clears it.
    void setModified() { mModified = true; }
    void setLabel(const QString &label);
    // Not a content change: the page is not marked modified.
    void setEditorColor(const QColor &color);
    // The page record of the screen, created when missing; null without document.
    PageResponsiveData *responsiveData(const ScreenResponsive &screen);
    void notifyItemsChange(int kind);
    // Completes the components' screens and recomputes their picture usages.
    void prepareItemsForSave();
    // Marks the language's texts of the page as changed for the site search.
    void markFullTextLanguage(const QString &code);

    // The title of the page tree's category of a document kind.
    static QString categoryTitle(int kind);

protected:
    // The templates whose components the page answers for too, in order;
    // none for a template.
    virtual QList<PageTemplate *> appliedTemplates() const { return {}; }

private:
    // Gives the form script of the send link of every classic button, and of
    // every second-generation form, a new update uid, so that the next
    // generation writes it again.
    void renewFormScripts();

    BasePageData *mPageData = nullptr;
    Project *mProject;
    bool mModified = false;
};
