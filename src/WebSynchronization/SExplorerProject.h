#pragma once

#include "SExplorer.h"

class BasePage;

// Base of the explorers that walk the project: the project walks set the
// page and the element kind being explored; an explorer that changes what
// it visits sets the modified flag so that the walk saves the page.
class SExplorerProject : public SExplorer
{
public:
    enum ElementKind { ELEM_PROJECT_PROPERTY = 0, ELEM_PAGE_PROPERTY = 1, ELEM_PAGE_BODY = 2, ELEM_NONE = 3 };

    explicit SExplorerProject(Visit visit = Visit::ChangesObjects) : SExplorer(visit) {}

    void handle(Serializable *) override {}
    virtual void onBeginExplore() {}
    virtual void onEndExplore() {}

    // Sets the element kind, then runs the begin hook.
    void beginExplore(int kind);
    // Runs the end hook, then sets the element kind back to ELEM_NONE.
    void endExplore();
    // The translated name of an element kind; "????" for an unknown one.
    static QString elementKindName(int kind);

    // The page or template being explored; not owned.
    BasePage *currentPage() const { return mCurrentPage; }
    void setCurrentPage(BasePage *page) { mCurrentPage = page; }
    bool isModified() const { return mModified; }
    void setModified(bool modified) { mModified = modified; }
    QString currentItemUid() const { return mCurrentItemUid; }
    void setCurrentItemUid(const QString &uid) { mCurrentItemUid = uid; }
    int elementKind() const { return mElementKind; }
    // Whether a walk over a page also goes through its template layers.
    bool withTemplates() const { return mWithTemplates; }
    void setWithTemplates(bool on) { mWithTemplates = on; }

private:
    BasePage *mCurrentPage = nullptr;
    bool mModified = false;
    QString mCurrentItemUid;
    int mElementKind = ELEM_NONE;
    bool mWithTemplates = true;
};
