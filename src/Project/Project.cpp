/*
 * Keeps a site project in memory and on disk: it loads, repairs, saves and closes the project,
 * creates and removes its pages and templates, and gives the paths of its folders. Two maps share
 * the same uids as keys, mPageDatas for the documents and mPages for the live objects that point
 * to them. Loading reads the project document, then the pages, then the resource index; the
 * repairs come last because they look for the homepage and masters among the loaded pages. Files
 * that could not be read are remembered, and they hold back the removal of unused resources on
 * closing.
 */
#include "Project.h"

#include "ApplicationUtils.h"
#include "ComponentItems/ClassicComponents/Text/ProjectTextFonts.h"
#include "ComponentItems/Forms/PastedFormIdentifiers.h"
#include "ComponentItems/ImageCollection/ReferentielImageCollectionHandler.h"
#include "DatasMultiPart/PageData.h"
#include "DatasMultiPart/PageTemplateData.h"
#include "FileUtils.h"
#include "LogRecord.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "Project/ProjectCache.h"
#include "Project/ProjectData.h"
#include "Project/SExplorerProjectRefresher.h"
#include "Project/SExplorerSmtText.h"
#include "Registry/GlobalConstants.h"
#include "ResourceHandlers/ReferentielFiles/RefResourceFileEntry.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "ResourceHandlers/StaticResources/StaticWebResourcesHandler.h"
#include "SReadWarnings.h"
#include "StringUtils.h"
#include "ThreadWorker.h"
#include "WebSynchronization/Logger/LoggerSynchronization.h"
#include "WebSynchronization/SExplorerProject.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <memory>

namespace {

// The caller owns the new document; a kind other than page or template gives null.
BasePageData *newDocument(int kind)
{
    if (kind == BasePageData::TYPE_PAGE)
        return new PageData();
    if (kind == BasePageData::TYPE_TEMPLATE)
        return new PageTemplateData();
    return nullptr;
}

} // namespace

Project::Project(QObject *parent, const QString &folderPath)
    : QObject(parent), mFolderPath(folderPath), mData(std::make_unique<ProjectData>())
{
    mResourcesHandler = new ReferentielResourcesHandler(this);
    mImageCollectionHandler = new ReferentielImageCollectionHandler(this);
    mPreviewLogger = new LoggerSynchronization(this, LoggerSynchronization::MODE_PREVIEW);
    mPublicationLogger = new LoggerSynchronization(this, LoggerSynchronization::MODE_PUBLICATION);
    mStaticResourcesHandler = new StaticWebResourcesHandler(this);
    mCache = new ProjectCache(this);
}

Project::~Project()
{
    // Runs before the members are destroyed, so the page objects are detached from their documents
    // while the maps and mData still exist.
    clearPages();
}

int Project::typeLayout() const
{
    return mData->projectTypeLayout();
}

ProjectTextStyles &Project::textStyles()
{
    return mData->textStyles();
}

ProjectLangSettings &Project::langSettings()
{
    return mData->langSettings();
}

bool Project::load(QString *error, ThreadWorker *worker)
{
    // What reading changed in the files (names cut to length) is told with
    // the load's other warnings.
    SReadWarnings readWarnings;
    QString reason;
    // Only the project document can make the load fail. A page or a resource index that cannot be
    // read is noted in mUnreadFiles and the load goes on.
    if (!FileUtils::checkInsideFolder(projectFilePath(), mFolderPath, &reason) ||
        !mData->readForcingCreation(projectFilePath(), &reason)) {
        if (error)
            *error = reason;
        return false;
    }
    mLoadedVersion = mData->usageInformation().version();
    removeInterruptedWrites();
    loadPages(worker);
    QString indexError;
    // Must follow loadPages(), which empties mUnreadFiles and would lose this entry. The entry
    // also makes close() keep the unused resources, just as an unread page does.
    if (!mResourcesHandler->onProjectLoad(&indexError))
        mUnreadFiles.insert(
            mResourcesHandler->resourcesXmlPath(),
            indexError + QLatin1Char('\n') +
                tr("Without it the project's pictures and files are missing from the editor and "
                   "from the site, and nothing can be imported; it is left as it is until it is "
                   "repaired."));
    mReadWarnings = readWarnings.warnings();
    ProjectTextFonts::initDefaultEditorFonts();
    // Both results are stored before they are tested, because calling the repairs inside one "or"
    // condition would skip the masters as soon as the homepage had been repaired.
    const bool homeRepaired = repairHomePage();
    const bool mastersRepaired = repairMasterTemplates();
    // A password read from an older document went to the password store,
    // for good or for the session: the document, which never keeps one, is
    // written again without it.
    const bool passwordFound = mData->publicationSettings().serverSettings().foundLegacyPassword() ||
                               mData->mailSettings().emailSettings().smtp().foundLegacyPassword();
    mRepairSaveError.clear();
    // Languages and screens set aside at reading would be gone from the
    // file once it is written: the user hears of them first, and the
    // repairs wait for the next save.
    if (homeRepaired || mastersRepaired || passwordFound) {
        // A failing save does not fail the load: the reason stays in mRepairSaveError, from where
        // loadWarnings() reports it. In the other branch mModified makes close() save the repairs
        // at the latest.
        if (mData->langSettings().setAsideEntries().isEmpty() &&
            mData->respScreenSettings().setAsideScreens().isEmpty())
            save(&mRepairSaveError);
        else
            mModified = true;
    }
    mLoaded = true;
    return true;
}

bool Project::checkProjectDocument(QString *error) const
{
    if (!FileUtils::checkInsideFolder(projectFilePath(), mFolderPath, error))
        return false;
    // A missing document is no error here, only one that exists and cannot be read. The reading
    // goes into a temporary ProjectData, so the open project's data is not touched.
    if (!QFileInfo::exists(projectFilePath()))
        return true;
    ProjectData probe;
    return probe.read(projectFilePath(), error);
}

void Project::closeWithoutSaving()
{
    // With mLoaded false, a later close() no longer removes unused resources.
    mFileLocker.unlock();
    mLoaded = false;
}

void Project::loadPages(ThreadWorker *worker)
{
    // The old pages must go first: readPageFile() would otherwise take each file for a duplicate
    // of the document already in the map.
    clearPages();
    mUnreadFiles.clear();
    const QStringList filter{QStringLiteral("*.") + GlobalConstants::PAGE_FILE_SUFFIX};
    const QList<int> kinds{BasePageData::TYPE_PAGE, BasePageData::TYPE_TEMPLATE};
    QMap<int, QFileInfoList> files;
    int total = 0;
    // Both folders are listed before the first file is read, so that the progress has its total
    // from the start. Three pages and two templates are reported as 0 to 4 of 5.
    for (int kind : kinds) {
        files[kind] = QDir(pageFolderPath(kind)).entryInfoList(filter, QDir::Files, QDir::Name);
        total += files[kind].size();
    }
    int index = 0;
    for (int kind : kinds) {
        for (const QFileInfo &file : files[kind]) {
            readPageFile(kind, file.filePath());
            if (worker)
                worker->emitWorkingProgress(index, total);
            ++index;
        }
    }
    // The two tests differ. A new page is made only when no document at all was read, whereas a
    // new template depends on the files found: a folder whose only template is unreadable gets
    // none here, and the masters are left to repairMasterTemplates().
    if (mPageDatas.isEmpty())
        insertPageFromXml(PageData().toString());
    if (files[BasePageData::TYPE_TEMPLATE].isEmpty())
        insertNewTemplate(BasePageData::firstTemplateLabel(), PageTemplateData::LAYER_TOP);
    // Objects for the documents read are made in one go at the end; those inserted just above
    // already have theirs and are passed over.
    createMissingPageObjects();
}

bool Project::readPageFile(int kind, const QString &path)
{
    // The kind must be page or template, the two for which newDocument() gives an object, as the
    // result is used at once.
    std::unique_ptr<BasePageData> document(newDocument(kind));
    document->setFolderBound(mFolderPath);
    QString reason;
    if (!FileUtils::checkInsideFolder(path, mFolderPath, &reason) || !document->read(path, &reason)) {
        mUnreadFiles.insert(path, reason);
        return false;
    }
    const QString uid = document->getUID();
    if (mPageDatas.contains(uid)) {
        // The file named after the document wins over a copy of it, whatever
        // the order the folder lists them in.
        BasePageData *kept = mPageDatas[uid];
        // Say the document "a1" is in a file of that name and in a copy named "b". If "b" was read
        // first, it is replaced and reported as unread; if "a1" was first, "b" is reported and
        // dropped. When both files or neither bear the uid as their name, the one read first
        // stays.
        const bool newIsOwnFile = QFileInfo(path).completeBaseName() == uid &&
                                  QFileInfo(kept->getFilepath()).completeBaseName() != uid;
        const QString unread = newIsOwnFile ? kept->getFilepath() : path;
        const QString other = newIsOwnFile ? path : kept->getFilepath();
        const QString duplicate = tr("%1: the document %2 is also in %3").arg(unread, uid, other);
        LOG_RECORD(LogRecord::Failure) << duplicate;
        mUnreadFiles.insert(unread, duplicate);
        if (!newIsOwnFile)
            return false;
        // The insert below only overwrites the pointer, so the replaced document is freed here.
        // During loadPages() no page object points to it yet, as those are created after all files
        // are read. Its path was copied into the message before this.
        delete kept;
    }
    mPageDatas.insert(uid, document.release());
    return true;
}

void Project::removeInterruptedWrites()
{
    // Only the names the program's writes give their files until they are
    // complete (AtomicFile): the folders may hold the user's own files,
    // whatever their names. Where the program writes: the project document
    // at the root, the documents, the resources and the picture collections.
    // A sub-folder that leads out of the project folder is left alone.
    mRemovedPartialWrites.clear();
    const QList<QPair<QString, bool>> folders{{mFolderPath, false},
                                              {subFolderPath(FOLDER_PAGES), false},
                                              {subFolderPath(FOLDER_TEMPLATES), false},
                                              {subFolderPath(FOLDER_RESOURCES), true},
                                              {subFolderPath(FOLDER_PHOTOS), true}};
    // The project folder itself needs no check. For the others chopped(1) takes off the final
    // slash that subFolderPath() adds, so "pages/" is checked as "pages".
    for (const auto &folder : folders) {
        if (folder.first != mFolderPath &&
            !FileUtils::checkInsideFolder(folder.first.chopped(1), mFolderPath))
            continue;
        for (const QString &path : FileUtils::removePartialWrites(folder.first, folder.second))
            mRemovedPartialWrites << QDir::toNativeSeparators(path);
    }
}

void Project::createMissingPageObjects()
{
    // The whole loop runs in one call, so a loading worker thread waits once and the page objects
    // belong to the project's thread. The calls made from inside by newPageObject() then run
    // directly.
    runOnProjectThread([this] {
        for (auto it = mPageDatas.cbegin(); it != mPageDatas.cend(); ++it) {
            if (mPages.contains(it.key()))
                continue;
            BasePage *page = newPageObject(it.value()->kind());
            if (!page)
                continue;
            page->setPageData(it.value());
            mPages.insert(it.key(), page);
        }
    });
}

BasePage *Project::newPageObject(int kind)
{
    BasePage *page = nullptr;
    runOnProjectThread([this, kind, &page] {
        if (kind == BasePageData::TYPE_PAGE)
            page = new Page(this);
        else if (kind == BasePageData::TYPE_TEMPLATE)
            page = new PageTemplate(this);
    });
    return page;
}

void Project::runOnProjectThread(const std::function<void()> &function)
{
    // The direct call is required, not just quicker: a blocking queued call to the current thread
    // would wait for itself forever. From another thread the caller waits until the function has
    // run, which is why newPageObject() may capture a local variable by reference. The project's
    // thread must be running its event loop and must not be waiting for the caller.
    if (QThread::currentThread() == thread())
        function();
    else
        QMetaObject::invokeMethod(this, function, Qt::BlockingQueuedConnection);
}

QString Project::insertNewTemplate(const QString &label, int layerKind)
{
    // This document only supplies the XML text. insertPageFromXml() builds the lasting one from
    // it, with a new uid, a file and a live object, and it is that uid which is returned, or an
    // empty string on failure.
    PageTemplateData document;
    document.setLabel(label);
    document.setLayerKind(layerKind);
    BasePage *page = insertPageFromXml(document.toString());
    return page ? page->uid() : QString();
}

bool Project::repairHomePage()
{
    // A stored uid that names a template counts as no homepage too, because homePage() casts to
    // Page. False means that nothing was changed, which is also the answer when there is no page
    // to choose.
    if (homePage())
        return false;
    const QList<Page *> allPages = pages();
    if (allPages.isEmpty())
        return false;
    Page *first = allPages.first();
    mData->setHomepage(first->uid());
    // A page that lost its homepage role through a dangling uid keeps its name.
    if (first->pageData()->label().isEmpty())
        first->setLabel(QCoreApplication::translate("Page", "Homepage"));
    return true;
}

bool Project::repairMasterTemplates()
{
    bool repaired = false;
    // A stored uid that names nothing or names a page counts as no master. The new template can do
    // without a label, since displayName() shows its role instead.
    if (!masterTemplate()) {
        mData->setMaster(insertNewTemplate(QString(), PageTemplateData::LAYER_TOP));
        repaired = true;
    }
    if (!masterBottomTemplate()) {
        mData->setMasterBottom(insertNewTemplate(QString(), PageTemplateData::LAYER_BOTTOM));
        repaired = true;
    }
    return repaired;
}

QString Project::loadWarnings() const
{
    QStringList lines;
    // A heading, then one line per entry; nothing without entries.
    const auto addList = [&lines](const QString &heading, const QStringList &entries) {
        if (!entries.isEmpty())
            lines << heading << entries;
    };
    // Only the reasons are listed, not the paths they are stored under, so a reason has to name
    // its file itself, as the duplicate message of readPageFile() does.
    addList(tr("These files of the project could not be read; they stay on disk as they are, but what they "
               "hold is not part of the open project:"),
            mUnreadFiles.values());
    addList(tr("These languages of %1 were set aside: the project goes on without them, and they are "
               "removed from the file at the next save:")
                .arg(projectFilePath()),
            mData->langSettings().setAsideEntries());
    addList(tr("These screens of %1 were set aside, their keys not being screen widths of the program: the "
               "project goes on without them, and they are removed from the file at the next save:")
                .arg(projectFilePath()),
            mData->respScreenSettings().setAsideScreens());
    addList(tr("The project's files were read with these changes, which their next save writes:"),
            mReadWarnings);
    addList(tr("These files, left by writes that were cut short (the program or the system stopped), were "
               "removed:"),
            mRemovedPartialWrites);
    // The single text is wrapped in a list, and an empty one becomes an empty list, so that
    // addList() leaves out the heading when the save went well.
    addList(tr("The repaired project could not be saved:"),
            mRepairSaveError.isEmpty() ? QStringList() : QStringList{mRepairSaveError});
    return lines.join(QLatin1Char('\n'));
}

bool Project::saveDocument(QString *error)
{
    // The check comes first, so nothing is written when the path leads out of the project folder;
    // error is filled by the step that refused.
    return FileUtils::checkInsideFolder(projectFilePath(), mFolderPath, error) &&
           mData->save(projectFilePath(), error);
}

bool Project::save(QString *error)
{
    // The pages are not tried when the project document cannot be written. mModified is cleared
    // only after saveModifiedPages(), which may set it itself.
    if (!saveDocument(error))
        return false;
    if (!saveModifiedPages(error))
        return false;
    mModified = false;
    return true;
}

bool Project::saveModifiedPages(QString *error)
{
    bool saved = false;
    bool failed = false;
    // One failure does not stop the others. With three modified pages of which the second fails,
    // the first and third are written, error holds the reason of the second and the result is
    // false. Only the first failure is reported.
    for (BasePage *page : basePages()) {
        if (!page->isModified())
            continue;
        QString pageError;
        if (page->save(&pageError)) {
            saved = true;
        } else if (!failed) {
            failed = true;
            if (error)
                *error = pageError;
        }
    }
    // Written pages count as a change of the project, so after a call on its own, or a save in
    // which another page failed, close() still saves the project document.
    if (saved)
        mModified = true;
    return !failed;
}

bool Project::close(QString *error)
{
    // A failed save ends the closing here: the project stays loaded and its folder locked.
    if (mModified && !save(error))
        return false;
    if (mLoaded) {
        // An unread page may use pictures that nothing else uses, and they would look unused. A
        // single unread file is therefore enough to keep every resource and collection.
        if (mUnreadFiles.isEmpty()) {
            mResourcesHandler->removeUnusedResources();
            mImageCollectionHandler->removeUnusedCollections();
        } else {
            LOG_RECORD(LogRecord::Trace) << "Unused resources kept: " << mUnreadFiles.size() << " files of "
                                         << mFolderPath << " could not be read";
        }
    }
    // The lock is given up last, so the folder is still held while unused files are removed.
    mFileLocker.unlock();
    mLoaded = false;
    return true;
}

bool Project::lockFolder(QString *error)
{
    return mFileLocker.openNewProjectFolder(mFolderPath, folderName(), error);
}

BasePage *Project::insertPageFromXml(const QString &xml, const QString &uid)
{
    // The uid names the document's file.
    if (!uid.isEmpty() && !Serializable::isValidUid(uid)) {
        LOG_RECORD(LogRecord::Invariant) << "insertPageFromXml: invalid uid " << uid.left(80);
        return nullptr;
    }
    std::unique_ptr<Serializable> object(Serializable::newInstanceFromString(xml));
    // The document is only borrowed from the unique_ptr, which frees it on each early return until
    // release() is called. XML that holds something other than a page document ends here.
    auto *document = dynamic_cast<BasePageData *>(object.get());
    if (!document)
        return nullptr;
    document->renewRecursiveUID();
    // A copy shares nothing with the document it was copied from: not the
    // identifiers of its texts, not the update uids under which the
    // publication recorded the original's files (the copy would be taken as
    // published already), not the scripts its forms post to, not the search
    // words of the original (a new page of the site is indexed in every
    // language, from what it holds).
    SExplorerSmtText texts;
    document->explore(&texts);
    SExplorerProjectRefresher generated;
    document->explore(&generated);
    PastedFormIdentifiers::rebindCopiedPage(*document);
    document->fullTextDatas().clear();
    // Set after the renewal above, so that the uid asked for is the one that stays.
    if (!uid.isEmpty())
        document->forceUID(uid);
    const QString key = document->getUID();
    // Tested with the final uid and before a page object or a file is made, so a refusal leaves
    // the project as it was.
    if (mPageDatas.contains(key)) {
        LOG_RECORD(LogRecord::Invariant) << "insertPageFromXml: the uid " << key << " is taken";
        return nullptr;
    }
    const int kind = document->kind();
    BasePage *page = newPageObject(kind);
    if (!page)
        return nullptr;
    // No return below refuses the document any more, so it passes from the unique_ptr to
    // mPageDatas.
    object.release();
    document->setFolderBound(mFolderPath);
    page->setPageData(document);
    mPageDatas.insert(key, document);
    const QString path = pageFolderPath(kind) + key + QLatin1Char('.') + GlobalConstants::PAGE_FILE_SUFFIX;
    FileUtils::fileMkPath(path);
    document->setFilepath(path);
    // A page that could not be written stays modified: the next save tries
    // again and reports the failure.
    if (!document->save())
        page->setModified();
    mPages.insert(key, page);
    // Sent once both maps hold the page, so a listener can already find it by its uid.
    emit pageCreated(page);
    mData->renewSitemapSyncKey();
    mModified = true;
    return page;
}

bool Project::removePage(const QString &uid)
{
    BasePage *page = mPages.value(uid);
    if (!page)
        return false;
    // The uid leaves both maps before the signal, so a listener that looks it up finds nothing,
    // while the page object it may hold still has its document.
    BasePageData *document = mPageDatas.take(uid);
    mPages.remove(uid);
    if (document)
        QFile::remove(document->getFilepath());
    emit pageRemoved(uid);
    // The document lives as long as its page object, which listeners may
    // still hold until the event loop deletes it.
    connect(page, &QObject::destroyed, [document] { delete document; });
    page->deleteLater();
    mData->renewSitemapSyncKey();
    mModified = true;
    return true;
}

void Project::clearPages()
{
    // The objects are detached first, as they would otherwise keep pointers to the documents
    // deleted next.
    for (BasePage *page : qAsConst(mPages))
        page->setPageData(nullptr);
    qDeleteAll(mPageDatas);
    mPageDatas.clear();
    mPages.clear();
}

QString Project::folderName() const
{
    // cleanPath() takes off the final slash, after which the text would be empty: "/sites/shop/"
    // becomes "/sites/shop" and gives "shop".
    const QString clean = QDir::cleanPath(mFolderPath);
    const int slash = clean.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : clean.mid(slash + 1);
}

QString Project::subFolderPath(int folder) const
{
    // The names are appended without a separator, so mFolderPath has to end with a slash. The
    // results end with one too, which lets callers append a file name directly; an unknown folder
    // gives an empty string.
    switch (folder) {
    case FOLDER_RESOURCES:
        return mFolderPath + QStringLiteral("resources/");
    case FOLDER_PHOTOS:
        return mFolderPath + QStringLiteral("photos/");
    case FOLDER_PAGES:
        return mFolderPath + QStringLiteral("pages/");
    case FOLDER_TEMPLATES:
        return mFolderPath + QStringLiteral("templates/");
    default:
        return QString();
    }
}

QString Project::pageFolderPath(int kind) const
{
    if (kind == BasePageData::TYPE_PAGE)
        return subFolderPath(FOLDER_PAGES);
    if (kind == BasePageData::TYPE_TEMPLATE)
        return subFolderPath(FOLDER_TEMPLATES);
    return QString();
}

QString Project::readableFilePath(const QString &path, QString *refusal) const
{
    return FileUtils::checkReadableInsideFolder(path, mFolderPath, refusal) ? path : QString();
}

QString Project::syncRootPath()
{
    if (ApplicationUtils::detectDeveloperMode())
        return ApplicationUtils::pathDocuments() + QStringLiteral("Trevandi Synchro developper/");
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::DataLocation);
    if (locations.isEmpty())
        return QString();
    return locations.first() + QStringLiteral("/Sync/");
}

QString Project::syncFolderPath() const
{
    // The digest of the whole path keeps apart two projects whose folders have the same name. It
    // also means that a project moved elsewhere gets another sync folder. The readable part is cut
    // to 15 characters: "my-long-project-name" becomes "my-long-project".
    const QByteArray digest = QCryptographicHash::hash(mFolderPath.toUtf8(), QCryptographicHash::Md5);
    return syncRootPath() + folderName().left(15) + QLatin1Char('_') +
           StringUtils::byteArrayToString(digest, 16) + QLatin1Char('/');
}

QString Project::generationFolderPath(int type) const
{
    // Preview and FTP output go below the project's sync folder, while local generation uses the
    // folder from the publication settings. Another type gives the sync folder itself.
    switch (type) {
    case GENERATION_PREVIEW:
        return syncFolderPath() + QStringLiteral("preview/");
    case GENERATION_FTP:
        return syncFolderPath() + GlobalConstants::WWW_FOLDER;
    case GENERATION_LOCAL:
        return mData->publicationSettings().localSettings().generationFolder();
    default:
        return syncFolderPath();
    }
}

void Project::clearGeneratedFiles()
{
    clearPublishedFiles(ServerRecord::Replace);
    mPreviewLogger->clear(ServerRecord::Replace, foldersKeptByClearing());
    // Comes after both loggers have been cleared, so that folders they leave empty are removed as
    // well.
    FileUtils::removeEmptyDirs(syncFolderPath(), true);
}

void Project::clearPublishedFiles(ServerRecord server)
{
    mPublicationLogger->clear(server, foldersKeptByClearing());
}

QStringList Project::foldersKeptByClearing()
{
    // Nothing is kept only when the resource index was read and lacks no uid. One lacking uid is
    // enough to keep both the image and the file folder.
    if (mResourcesHandler->unreadIndexReason().isEmpty() && mResourcesHandler->lackedUids().isEmpty())
        return {};
    return {RefResourceFileEntry::publicationSubFolderOf(RefResourceFileEntry::TYPE_IMAGE),
            RefResourceFileEntry::publicationSubFolderOf(RefResourceFileEntry::TYPE_FILE)};
}

QList<BasePage *> Project::basePagesOfKind(int kind) const
{
    QList<BasePage *> found;
    for (BasePage *page : mPages) {
        if (page->kind() == kind)
            found.append(page);
    }
    return found;
}

QList<Page *> Project::pages() const
{
    QList<Page *> found;
    // The unchecked cast relies on newPageObject() having created a Page for this kind;
    // templates() relies on it in the same way.
    for (BasePage *page : basePagesOfKind(BasePageData::TYPE_PAGE))
        found.append(static_cast<Page *>(page));
    return found;
}

QList<PageTemplate *> Project::templates() const
{
    QList<PageTemplate *> found;
    for (BasePage *page : basePagesOfKind(BasePageData::TYPE_TEMPLATE))
        found.append(static_cast<PageTemplate *>(page));
    return found;
}

PageTemplate *Project::findTemplate(const QString &uid) const
{
    // Null both for an unknown uid, for which value() returns a null pointer, and for the uid of a
    // page, which the cast refuses.
    return qobject_cast<PageTemplate *>(mPages.value(uid));
}

Page *Project::homePage() const
{
    return qobject_cast<Page *>(mPages.value(mData->homepage()));
}

PageTemplate *Project::masterTemplate() const
{
    return findTemplate(mData->master());
}

PageTemplate *Project::masterBottomTemplate() const
{
    return findTemplate(mData->masterBottom());
}

void Project::setHomePage(BasePage *page)
{
    // A null page is ignored, so the homepage cannot be unset this way.
    if (page)
        mData->setHomepage(page->uid());
}

void Project::markAllPagesModified()
{
    for (BasePage *page : qAsConst(mPages))
        page->setModified();
}

void Project::explore(SExplorerProject *explorer)
{
    // Goes through the documents, whereas exploreItems() and visitItems() go through the live page
    // objects. In all three the project's own data comes first, and setCurrentPage() precedes each
    // page so that the explorer knows whose content it is given.
    mData->explore(explorer);
    for (BasePage *page : basePages()) {
        explorer->setCurrentPage(page);
        page->pageData()->explore(explorer);
    }
}

void Project::exploreItems(SExplorerProject *explorer)
{
    // Only this walk marks the project's own data off with a begin and an end, which have to stay
    // paired.
    explorer->beginExplore(SExplorerProject::ELEM_PROJECT_PROPERTY);
    mData->explore(explorer);
    explorer->endExplore();
    for (BasePage *page : basePages()) {
        explorer->setCurrentPage(page);
        page->exploreItems(explorer);
    }
}

void Project::visitItems(SExplorerProject *explorer)
{
    mData->explore(explorer);
    for (BasePage *page : basePages()) {
        explorer->setCurrentPage(page);
        page->visitItems(explorer);
    }
}

void Project::visitResourceUsages(ResourceUsageCollector *collector)
{
    visitResourceUsages(collector, basePages());
}

void Project::visitResourceUsages(ResourceUsageCollector *collector, const QList<BasePage *> &pages)
{
    // The project's own resources are visited whatever the list of pages, even an empty one; a
    // separate call for each page would visit them again each time.
    mData->socialToolbarSettings().collectResources(collector);
    collector->visitResource(&mData->favicon().favicon());
    collector->visitKeptXml(mData.get());
    for (BasePage *page : pages) {
        collector->setCurrentPage(page);
        page->pageData()->collectResources(collector);
    }
}

void Project::resetFullText()
{
    // Clears the project's part, then that of each page. The pages are marked modified because
    // saveModifiedPages() passes over the others, and their files would keep the old data.
    clearFullTextData();
    for (BasePage *page : qAsConst(mPages)) {
        page->pageData()->fullTextDatas().clear();
        page->setModified();
    }
}

void Project::clearFullTextData()
{
    mData->fullTextDatas().clear();
    mModified = true;
}

void Project::clearFullTextSyncInstances()
{
    mData->clearFullTextSyncInstances();
    mModified = true;
}

LoggerSynchronization *Project::syncLogger(int type) const
{
    switch (type) {
    case GENERATION_PREVIEW:
        return mPreviewLogger;
    // FTP and local publication share one logger, so they also share what it records; the preview
    // has its own. Callers must expect null for another type.
    case GENERATION_FTP:
    case GENERATION_LOCAL:
        return mPublicationLogger;
    default:
        return nullptr;
    }
}
