#pragma once

#include "DataSerializableItem.h"
#include "DatasMultiPart/EditorDataPageInfos.h"
#include "DatasResponsive/DatasResponsive.h"
#include "PageResponsiveData.h"
#include "SmartList.h"
#include "WebSynchronization/FullTextSearch/FullTextSearchMultiLangAtomicDB.h"
#include "WebSynchronization/GenerationPage/PageSyncInstance.h"

#include <QColor>
#include <QDateTime>
#include <QList>

class DataWebAnchor;
class Project;
class ResourceUsageCollector;
class SExplorerProject;

// What pages and template layers have in common: the placed items (owned),
// the page height per screen, the name and colour shown in the editor, the
// publication record and the search words. Gets a uid when built; the
// project finds its documents by it.
class BasePageData : public Serializable
{
    S_OBJECT(BasePageData)
public:
    enum TypePage { TYPE_PAGE = 1, TYPE_TEMPLATE = 2 };

    BasePageData();
    ~BasePageData() override;

    // Copies every member of a document of the same class; the items as new objects.
    void copy(const Serializable &other) override;
    // Writes the document, unless its file lies outside the folder bound
    // (links followed): then false, with the reason.
    bool save(const QString &path = QString(), QString *error = nullptr) override;
    // The folder the document's file must lie in (the project folder); empty
    // for none.
    void setFolderBound(const QString &folder) { mFolderBound = folder; }

    // Explores the items, each as the explorer's current item; writes the
    // document back to its file when the explorer changed something.
    virtual void exploreItems(SExplorerProject *explorer);
    // Lets the explorer reach what each item holds outside its members.
    virtual void visitItems(SExplorerProject *explorer);
    virtual void exploreLinks(SExplorer *explorer);
    // Reports to the collector what the items use, and what the XML kept in
    // the document mentions.
    virtual void collectResources(ResourceUsageCollector *collector);
    virtual int kind() const = 0;
    // Completes the components' missing screens and recomputes the picture usages.
    virtual void beforeSaveItems(Project *project);
    // Names the form script of every classic send link of the items after
    // the component that carries it.
    virtual void beforeSaveExplore();

    int pageTypeLayout() const { return mPageTypeLayout; }
    void setPageTypeLayout(int type) { mPageTypeLayout = type; }
    PageSyncInstance &syncInstance() { return mSyncInst; }
    SmartList<DataSerializableItem> &items() { return mItems; }
    const SmartList<DataSerializableItem> &items() const { return mItems; }
    FullTextSearchMultiLangAtomicDB &fullTextDatas() { return mFtDatas; }
    QDateTime creation() const { return mCreation; }
    QDateTime modification() const { return mModification; }
    void setModification(const QDateTime &date) { mModification = date; }

    PageResponsiveData *pageResponsiveData(const ScreenKey &key) { return mResp.get(key); }
    bool hasPageResponsiveData(const ScreenResponsive &screen) const { return mResp.contains(screen); }
    void removeScreen(const ScreenResponsive &screen) { mResp.remove(screen); }

    DataSerializableItem *itemByUid(const QString &uid) const;
    // The item that holds the object among its members, at any depth; null
    // when no item does (an object of the page itself).
    DataSerializableItem *itemHolding(const Serializable *object) const;
    // The web anchors among the items, in list order.
    QList<DataWebAnchor *> anchors() const;
    bool hasOnlineShop() const;
    void notifyItemsChange(int kind);

    QString label() const { return mEditPageInfos.label(); }
    void setLabel(const QString &label) { mEditPageInfos.setLabel(label); }
    QColor labelColor() const { return mEditPageInfos.color(); }
    void setLabelColor(const QColor &color) { mEditPageInfos.setColor(color); }

    // The colour of the layer palette that the given layer colours use
    // least, the first in palette order on ties.
    static QColor leastUsedLayerColor(const QList<QColor> &colors);
    // The label of the master layer the project creates when it has none.
    static QString firstTemplateLabel();

    void sync() override;

private:
    int mPageTypeLayout = 0;
    PageSyncInstance mSyncInst;
    DatasResponsive<PageResponsiveData> mResp;
    SmartList<DataSerializableItem> mItems;
    EditorDataPageInfos mEditPageInfos;
    FullTextSearchMultiLangAtomicDB mFtDatas;
    QDateTime mCreation;
    QDateTime mModification;
    QString mFolderBound;
};
