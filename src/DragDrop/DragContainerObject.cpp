/*
 * Carries copied objects between projects, together with the origin's folders and work screens.
 * After the objects are read, prepareImportMimeDatas() fits them to the target: it renews group
 * ids, derives missing screen layouts, copies image collections, imports resources and finally
 * rewrites the references. The origin's paths travel in the payload, so they are checked against
 * the disk before anything is read from them. Resources are handled in two passes over the same
 * items, one to collect the uids and one to replace them, and the import in between supplies the
 * new uids.
 */
#include "DragContainerObject.h"
#include "Project/ProjectData.h"

#include "ComponentItems/ClassicComponents/Text/SmtEditState.h"
#include "DatasMultiPart/BasePageData.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/PageResponsiveData.h"
#include "FileUtils.h"
#include "HTMLUtils.h"
#include "ImageProcessor/ImageFileType.h"
#include "LogRecord.h"
#include "Project/BasePage.h"
#include "Project/Project.h"
#include "Project/SExplorerSmtText.h"
#include "Project/Screens/ScreenLayoutExtrapolator.h"
#include "Project/Screens/ScreenRespManager.h"
#include "Registry/EditorHooks.h"
#include "ResourceHandlers/ReferentielFiles/ResourceAddedStatus.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "SContext.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>

namespace {

// The path of name inside folder when name is one path component of the
// uid alphabet and the entry is a real (not linked) file or folder lying
// directly in folder; empty otherwise.
QString dragContainerEntryIn(const QString &folder, const QString &name)
{
    if (!Serializable::isValidUid(name))
        return QString();
    const QFileInfo entry(folder + QLatin1Char('/') + name);
    if (!entry.exists() || entry.isSymLink())
        return QString();
    // Both sides are resolved to canonical form, so a folder reached through a link higher up
    // still compares equal. The entry must exist at this point, as Qt gives an empty canonical
    // path otherwise.
    if (QFileInfo(entry.canonicalPath()).canonicalFilePath() != QFileInfo(folder).canonicalFilePath())
        return QString();
    return entry.absoluteFilePath();
}

} // namespace

Serializable *DragContainerObject::first() const
{
    return mObjects.isEmpty() ? nullptr : mObjects.at(0);
}

// The project must not be null. Its work screens are kept because the import looks among them for
// layouts to derive the missing ones from.
void DragContainerObject::setOrigin(Project *project)
{
    mOriginPathResources = project->subFolderPath(Project::FOLDER_RESOURCES);
    mOriginPathCollImgs = project->subFolderPath(Project::FOLDER_PHOTOS);
    mOriginScreens = project->projectData().respScreenSettings().workScreens();
}

QString DragContainerObject::trustedOriginFolder() const
{
    // cleanPath() drops a trailing slash, which the suffix test depends on:
    // "/work/site/resources/" becomes "/work/site/resources", and cutting the 10 characters of the
    // suffix leaves "/work/site".
    const QString resources = QDir::cleanPath(mOriginPathResources);
    const QString suffix = QStringLiteral("/resources");
    if (!QDir::isAbsolutePath(resources) || !resources.endsWith(suffix))
        return QString();
    const QString folder = resources.left(resources.size() - suffix.size());
    // The two paths must be siblings: for "/work/site" the collections have to be in
    // "/work/site/photos".
    if (QDir::cleanPath(mOriginPathCollImgs) != folder + QStringLiteral("/photos"))
        return QString();
    // The folder counts as a project only when it holds a project document.
    const QFileInfo document(folder + QLatin1Char('/') + Project::projectFileName());
    if (!document.isFile())
        return QString();
    // Neither folder may lead elsewhere through a link.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    for (const QString &sub : {QStringLiteral("resources"), QStringLiteral("photos")}) {
        const QFileInfo info(folder + QLatin1Char('/') + sub);
        // A subfolder that does not exist is accepted, so a project without photos can still be an
        // origin.
        if (info.exists() &&
            (info.isSymLink() || info.canonicalFilePath() != canonical + QLatin1Char('/') + sub))
            return QString();
    }
    return folder;
}

// Gives each collection a new key and folder in the target project and writes the key back through
// the reference at once. The folders created are returned so that the caller can delete them if
// the import fails later.
QStringList DragContainerObject::copyImageCollections(const QList<ImageCollectionReference> &references,
                                                      const QString &originFolder, Project *project)
{
    QStringList created;
    const QString photos = originFolder.isEmpty() ? QString() : originFolder + QStringLiteral("/photos");
    for (const ImageCollectionReference &reference : references) {
        const QString source = photos.isEmpty() ? QString() : dragContainerEntryIn(photos, reference.key);
        if (source.isEmpty() || !QFileInfo(source).isDir()) {
            // Nothing trusted to copy: the component keeps no collection
            // rather than one of another project.
            LOG_RECORD(LogRecord::Failure)
                << "DragContainerObject: image collection refused: " << reference.key;
            if (reference.setKey)
                reference.setKey(QString());
            continue;
        }
        const QString key = HTMLUtils::generateUUID();
        // The key is appended without a separator, so the folder path has to end with a slash.
        const QString target = project->subFolderPath(Project::FOLDER_PHOTOS) + key;
        QDir().mkpath(target);
        created.append(target);
        for (const QString &relative : FileUtils::listFilesInFileSystem(source, true)) {
            const QFileInfo file(source + QLatin1Char('/') + relative);
            // Links are skipped, and so are files whose type is not recognised as an image.
            if (file.isSymLink() || imageTypeOfFile(file.absoluteFilePath()) == ImageFileType::Other)
                continue;
            QString error;
            // A file that fails to copy is logged and the others go on; the component still
            // receives the new key.
            if (!FileUtils::forceCopy(file.absoluteFilePath(), target + QLatin1Char('/') + relative, &error))
                LOG_RECORD(LogRecord::Failure) << "DragContainerObject: " << error;
        }
        if (reference.setKey)
            reference.setKey(key);
    }
    return created;
}

// Returns false without a project or when the resource import fails. Single files that fail do not
// stop the paste: they only lose their reference.
bool DragContainerObject::prepareImportMimeDatas(Project *project)
{
    if (!project)
        return false;
    // No open rich-text tool box follows the pasted texts.
    resetSmtButtonEditStates();
    SmtEditState::sheetState().setRaised(false);
    const ScreenResponsive current = ScreenRespManager::instance()->current();
    BasePage *page = EditorHooks::currentPage();
    if (page)
        page->responsiveData(current);
    const QString originFolder = trustedOriginFolder();

    // Components get fresh group ids, one per group of the payload; the
    // items of page documents keep theirs.
    QList<DataSerializableItem *> items;
    // Maps old group ids to new ones, so that items grouped together stay together: two items in
    // "g1" and one in "g2" get two new ids in all.
    QMap<QString, QString> newGroups;
    for (Serializable *object : mObjects) {
        if (auto *item = dynamic_cast<DataSerializableItem *>(object)) {
            items.append(item);
            if (item->groupUid().isEmpty())
                continue;
            if (!newGroups.contains(item->groupUid()))
                newGroups.insert(item->groupUid(), Serializable::generateUniqueId());
            item->setGroupUid(newGroups.value(item->groupUid()));
        } else if (auto *document = dynamic_cast<BasePageData *>(object)) {
            // Items placed in a document join the list too, so their layouts and resources are
            // treated like those of loose components.
            for (DataSerializableItem *placed : document->items())
                items.append(placed);
        }
    }

    ResourceUsageCollector collector(project);
    const QList<ScreenResponsive> workScreens = project->projectData().respScreenSettings().workScreens();
    for (DataSerializableItem *item : items) {
        if (auto *component = dynamic_cast<DataItemBase *>(item)) {
            for (const ScreenResponsive &work : workScreens) {
                // A layout that came with the component is kept; only missing screens are derived.
                if (component->hasResponsiveData(work))
                    continue;
                QList<ScreenResponsive> candidates;
                // Only the origin's screens for which the component has a record can serve as the
                // model.
                for (const ScreenResponsive &origin : mOriginScreens)
                    if (component->hasResponsiveData(origin))
                        candidates.append(origin);
                // The height of the current page on the target screen is passed as the limit, or
                // -1 when no page is current.
                const int limit = page ? page->responsiveData(work)->pageHeight() : -1;
                ScreenLayoutExtrapolator::extrapolateComponent(
                    component, {}, ScreenResponsive::nearestScreen(work, candidates), work, limit);
            }
        }
        item->collectResources(&collector);
        SExplorerSmtText texts;
        item->explore(&texts);
    }

    // Pictures and files are taken only from the trusted origin's
    // "resources/" folder; the uids that name nothing there lose their
    // reference once the import has run.
    QStringList sources;
    QMap<QString, QString> uidOfSource;
    QMap<QString, QString> renaming;
    for (const QString &uid : collector.usedUuids()) {
        const QString source = originFolder.isEmpty()
                                   ? QString()
                                   : dragContainerEntryIn(originFolder + QStringLiteral("/resources"), uid);
        if (source.isEmpty() || !QFileInfo(source).isFile()) {
            // An empty new uid marks a reference to be dropped. Without an accepted origin folder
            // this happens to every uid.
            renaming.insert(uid, QString());
            continue;
        }
        sources.append(source);
        // The import reports its results by source path, so this map is the way back to the old
        // uid.
        uidOfSource.insert(source, uid);
    }

    // Runs before the import, since its folders must be known if they have to be removed on
    // failure.
    const QStringList createdCollections =
        copyImageCollections(collector.imageCollectionReferences(), originFolder, project);

    QList<ResourceAddedStatus> imported;
    if (!EditorHooks::importResources(project, 1, sources, &imported)) {
        // The objects would point to the origin's resources: the paste is
        // abandoned and nothing of it stays in the project.
        for (const QString &folder : createdCollections)
            QDir(folder).removeRecursively();
        return false;
    }
    for (const ResourceAddedStatus &status : imported) {
        const QString oldUid = uidOfSource.value(status.sourcePath());
        // The import as a whole can succeed while one file fails; that uid is then mapped to an
        // empty one.
        if (status.isError()) {
            LOG_RECORD(LogRecord::Failure)
                << "DragContainerObject::prepareImportMimeDatas " << status.errorMessage();
            renaming.insert(oldUid, QString());
        } else {
            renaming.insert(oldUid, status.uid());
        }
    }
    // The second pass visits the same items with renaming turned on. It has to wait until the map
    // holds an entry for every uid collected.
    ResourceUsageCollector renamer(project);
    renamer.setRenaming(true, renaming);
    for (DataSerializableItem *item : items)
        item->collectResources(&renamer);
    return true;
}

void DragContainerObject::copy(const Serializable &other)
{
    const auto *source = dynamic_cast<const DragContainerObject *>(&other);
    // An object of another class is ignored and this one stays unchanged.
    if (!source)
        return;
    Serializable::operator=(other);
    mObjects.clear();
    mObjects.appendNewList(source->mObjects);
    mOriginPathResources = source->mOriginPathResources;
    mOriginPathCollImgs = source->mOriginPathCollImgs;
    mOriginScreens = source->mOriginScreens;
    clearSmartListParent();
}

void DragContainerObject::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("objects"), mObjects);
    c.sync(QStringLiteral("origin_path_resources"), mOriginPathResources);
    c.sync(QStringLiteral("origin_path_coll_imgs"), mOriginPathCollImgs);
    // The screens travel with the objects because the target project may have other work screens.
    c.sync(QStringLiteral("origin_screens"), mOriginScreens);
}
