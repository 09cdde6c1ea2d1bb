/*
 * Implements the work that pages and template layers do on their item list: walking it with
 * explorers, searching it, preparing it for a save and handing it to the serialization context.
 * The project walks share one pattern: the explorer's modified flag is cleared, the items are
 * visited under their uid, and the document is saved if the flag has been set meanwhile. Saves
 * pass through save(), which checks the folder bound before the base class writes anything.
 */
#include "BasePageData.h"

#include "ComponentItems/WebAnchor/DataWebAnchor.h"
#include "DataItemBase.h"
#include "DatasMultiPart/LayerColorPalette.h"
#include "FileUtils.h"
#include "LogRecord.h"
#include "Project/Project.h"
#include "Project/SExplorerLinksFormForInitInstance.h"
#include "Project/SExplorerLinksFormV2ForInitInstance.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "SContext.h"
#include "SExplorer.h"
#include "WebSynchronization/GenerationImages/SExplorerImagePage.h"
#include "WebSynchronization/SExplorerProject.h"

#include <QCoreApplication>
#include <QMap>

namespace {

// Tells whether a walk meets one object. It only reads: the publication
// asks it on its own thread while the window shows the page.
class ObjectFinder : public SExplorer
{
public:
    explicit ObjectFinder(const Serializable *object) : SExplorer(Visit::ReadsOnly), mObject(object) {}
    // Objects are compared by address, so an equal copy is no match. Once set, the result stays
    // true for the rest of the walk.
    void handle(Serializable *object) override { mFound = mFound || object == mObject; }
    bool found() const { return mFound; }

private:
    const Serializable *mObject;
    bool mFound = false;
};

} // namespace

BasePageData::BasePageData() : mCreation(QDateTime::currentDateTime())
{
    setEnabledUID(true);
}

BasePageData::~BasePageData() = default;

void BasePageData::copy(const Serializable &other)
{
    // Reading a copy of itself would first delete the items it copies from.
    if (&other == this)
        return;
    Serializable::copy(other);
}

bool BasePageData::save(const QString &path, QString *error)
{
    // An empty path stands for the document's own file, and the check needs that real location.
    // The base class still receives the path as it was passed. Without a folder bound, or with no
    // file name at all, the check is skipped.
    const QString target = path.isEmpty() ? getFilepath() : path;
    QString reason;
    if (!mFolderBound.isEmpty() && !target.isEmpty() &&
        !FileUtils::checkInsideFolder(target, mFolderBound, &reason)) {
        LOG_RECORD(LogRecord::Failure) << reason;
        if (error)
            *error = reason;
        return false;
    }
    return Serializable::save(path, error);
}

void BasePageData::exploreItems(SExplorerProject *explorer)
{
    explorer->beginExplore(SExplorerProject::ELEM_PAGE_BODY);
    // The flag belongs to the explorer, not to the document. Left set by an earlier walk, it would
    // cause this document to be written although nothing in it had changed.
    explorer->setModified(false);
    for (DataSerializableItem *item : mItems) {
        // Set before the item is explored, so that the explorer can tell which item its findings
        // belong to.
        explorer->setCurrentItemUid(item->getUID());
        item->explore(explorer);
    }
    explorer->endExplore();
    if (explorer->isModified())
        save();
}

void BasePageData::visitItems(SExplorerProject *explorer)
{
    explorer->setModified(false);
    for (DataSerializableItem *item : mItems) {
        explorer->setCurrentItemUid(item->getUID());
        // Unlike exploreItems(), this calls exploreChildren() and opens no page body section on
        // the explorer.
        item->exploreChildren(explorer);
    }
    if (explorer->isModified())
        save();
}

void BasePageData::exploreLinks(SExplorer *explorer)
{
    // Any explorer is accepted, but the modified flag and the current item exist only on a project
    // explorer. With another kind the items are walked and this method saves nothing.
    auto *projectExplorer = dynamic_cast<SExplorerProject *>(explorer);
    if (projectExplorer)
        projectExplorer->setModified(false);
    for (DataSerializableItem *item : mItems) {
        if (projectExplorer)
            projectExplorer->setCurrentItemUid(item->getUID());
        item->exploreChildren(explorer);
    }
    if (projectExplorer && projectExplorer->isModified())
        save();
}

void BasePageData::collectResources(ResourceUsageCollector *collector)
{
    for (DataSerializableItem *item : mItems)
        item->collectResources(collector);
    collector->visitKeptXml(this);
}

void BasePageData::beforeSaveItems(Project *project)
{
    for (DataSerializableItem *item : mItems) {
        // Items of other classes have no screens to complete here and are passed over.
        if (auto *component = dynamic_cast<DataItemBase *>(item))
            component->completeMissingScreens(project, this);
    }
    // Runs after the loop so that the picture usages are computed with the completed screens in
    // place.
    SExplorerImagePage(getUID(), project).refresh(this);
}

void BasePageData::beforeSaveExplore()
{
    SExplorerLinksFormForInitInstance explorer(SExplorerLinksFormForInitInstance::MODE_NAME_SCRIPTS);
    exploreLinks(&explorer);
    SExplorerLinksFormV2ForInitInstance forms(SExplorerLinksFormV2ForInitInstance::MODE_NAME_FORMS);
    exploreLinks(&forms);
}

DataSerializableItem *BasePageData::itemByUid(const QString &uid) const
{
    for (DataSerializableItem *item : mItems) {
        if (item->getUID() == uid)
            return item;
    }
    return nullptr;
}

DataSerializableItem *BasePageData::itemHolding(const Serializable *object) const
{
    for (DataSerializableItem *item : mItems) {
        // Each item needs a fresh finder: its result is never reset, so a shared one could not be
        // used again after a hit.
        ObjectFinder finder(object);
        item->explore(&finder);
        if (finder.found())
            return item;
    }
    return nullptr;
}

QList<DataWebAnchor *> BasePageData::anchors() const
{
    QList<DataWebAnchor *> anchors;
    for (DataSerializableItem *item : mItems) {
        if (auto *anchor = dynamic_cast<DataWebAnchor *>(item))
            anchors.append(anchor);
    }
    return anchors;
}

bool BasePageData::hasOnlineShop() const
{
    for (DataSerializableItem *item : mItems) {
        // The class is recognised by its name, so this literal must stay equal to what className()
        // returns for the shop item.
        if (item->className() == QLatin1String("DataItemEcwid"))
            return true;
    }
    return false;
}

void BasePageData::notifyItemsChange(int kind)
{
    for (DataSerializableItem *item : mItems)
        item->notifyEditorChange(kind);
}

QColor BasePageData::leastUsedLayerColor(const QList<QColor> &colors)
{
    QMap<QString, int> counts;
    for (const QColor &color : colors)
        ++counts[color.name()];
    // Colours are counted by name(), which is #rrggbb without alpha, so opacity makes no
    // difference. Layer colours outside the palette are counted but never looked up. If three
    // palette colours are used 2, 1 and 1 times, the second is returned, because the strict
    // comparison keeps the earlier one on a tie. An empty palette would give an invalid colour.
    QColor least;
    int leastCount = 100000;
    for (const QColor &color : layerColorPalette()) {
        const int count = counts.value(color.name());
        if (count < leastCount) {
            least = color;
            leastCount = count;
        }
    }
    return least;
}

QString BasePageData::firstTemplateLabel()
{
    return QCoreApplication::translate("BasePageData", "My first template");
}

void BasePageData::sync()
{
    // The base class part goes first, then the members under their string keys, which differ from
    // the member names. The folder bound is not among them and has to be supplied through its
    // setter.
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("PageTypeLayout"), mPageTypeLayout);
    c.sync(QStringLiteral("sync_inst"), mSyncInst);
    c.sync(QStringLiteral("resp"), mResp);
    c.sync(QStringLiteral("item_objects"), mItems);
    c.sync(QStringLiteral("edit_page_infos"), mEditPageInfos);
    c.sync(QStringLiteral("ft_datas"), mFtDatas);
    c.sync(QStringLiteral("creation"), mCreation);
    c.sync(QStringLiteral("modification"), mModification);
}
