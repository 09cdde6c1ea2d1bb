/*
 * Runs the whole migration of an old site into a new project folder. processFolder checks the
 * source, creates the project and fills it: all page and template files are read, the pages are
 * completed with what their templates held, the folders are built, and everything is saved. The
 * uids given to file names tie these steps together, so their order matters. Errors end the run
 * and the new folder is removed, while warnings are collected and the work goes on. The readers
 * come back here for source files, uids and imported images and files.
 */
#include "MigrationZq4MainProcess.h"

#include "DatasMultiPart/PageData.h"
#include "DatasMultiPart/PageResponsiveData.h"
#include "FileUtils.h"
#include "HTMLUtils.h"
#include "LogRecord.h"
#include "MapPageZq4.h"
#include "MapTemplatePageZq4.h"
#include "MigrationXmlDocument.h"
#include "Project/CheckingTrvoProjectManager.h"
#include "Project/FolderPathNode.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/ProjectFolderCheckStatus.h"
#include "Project/VirtualFolderItem.h"
#include "Project/VirtualFolderRoot.h"
#include "ResourceHandlers/ReferentielFiles/RefResourceFileEntry.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "SReadWarnings.h"
#include "ThreadWorker.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

const QString MigrationZq4MainProcess::PAGES_FOLDER = QStringLiteral("web_pages/");
const QString MigrationZq4MainProcess::FILES_FOLDER = QStringLiteral("resources/vrelkora_files/");
const QString MigrationZq4MainProcess::IMAGES_FOLDER = QStringLiteral("resources/images/");

namespace {

// A virtual path as the folder tree keys it: its parts joined, each followed by "/".
QString folderTreePath(const QString &path)
{
    // "/news//2010" becomes "news/2010/", and an empty path stays empty.
    QString key;
    for (const QString &part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        key += part + QLatin1Char('/');
    return key;
}

} // namespace

MigrationZq4MainProcess::MigrationZq4MainProcess(QObject *parent) : QObject(parent) {}

MigrationZq4MainProcess::~MigrationZq4MainProcess() = default;

void MigrationZq4MainProcess::setError(const QString &message)
{
    // Only the latest error is kept, whereas addWarning collects its messages.
    mErrorMessage = message;
    LOG_RECORD(LogRecord::Failure) << "ZQ4 migration: " << message;
}

void MigrationZq4MainProcess::addWarning(const QString &message)
{
    mWarnings.append(message);
    LOG_RECORD(LogRecord::Failure) << "ZQ4 migration: " << message;
}

bool MigrationZq4MainProcess::processFolder()
{
    mSourceFolder = mInfos.sourceFolder;
    mDestinationFolder = mInfos.destinationFolder;
    ProjectFolderCheckStatus status(mSourceFolder);
    if (!CheckingTrvoProjectManager::checkZq4ProjectFolder(status)) {
        setError(status.errorMessage().isEmpty() ? tr("The folder %1 does not exist.").arg(mSourceFolder)
                                                 : status.errorMessage());
        return false;
    }
    // The folder found by the check replaces the one given. Paths are made by plain appending, as
    // in mSourceFolder + PAGES_FOLDER, so it has to end in "/".
    mSourceFolder = status.projectFolder();
    LOG_RECORD(LogRecord::Trace) << "processFolder " << mSourceFolder << " " << mDestinationFolder;
    // Nothing is removed after this failure, because the reason may be that the folder was there
    // before the run.
    if (!createProject())
        return false;
    if (fillProject())
        return true;
    // The folder is the run's own: createProject refuses one that exists.
    QDir(mDestinationFolder).removeRecursively();
    return false;
}

bool MigrationZq4MainProcess::checkInterruption()
{
    // Once seen, the request is remembered, so later calls keep answering true and the log gets
    // one entry. Without a worker the run cannot be interrupted.
    if (!mInterrupted && mWorker && mWorker->isInterruptionRequested()) {
        mInterrupted = true;
        LOG_RECORD(LogRecord::Trace) << "ZQ4 migration stopped by the user";
    }
    return mInterrupted;
}

bool MigrationZq4MainProcess::fillProject()
{
    // All files are read before any page is completed, since a page may be read earlier than the
    // template whose background it takes over.
    readPageFiles();
    if (checkInterruption())
        return false;
    completePages();
    if (checkInterruption())
        return false;
    // Possible only now, because the file names get their uids in readPageFiles.
    mProjectReader.project()->projectData().setHomepage(pageUid(mProjectReader.homeFileName()));
    createVirtualFolders();
    QString error;
    // The project is saved only if its resources were. A failure of either returns false, upon
    // which processFolder deletes the new folder.
    if (!project()->resourcesHandler()->save() || !project()->save(&error)) {
        setError(tr("The new project cannot be written in %1: %2").arg(mDestinationFolder, error));
        return false;
    }
    return true;
}

bool MigrationZq4MainProcess::createProject()
{
    // A new folder, never one that holds something already.
    if (QFileInfo::exists(mDestinationFolder) || mDestinationFolder.isEmpty()) {
        setError(tr("The folder %1 exists already.").arg(mDestinationFolder));
        return false;
    }
    auto *project = new Project(this, mDestinationFolder);
    project->projectData().respScreenSettings().mix().setFormats({QStringLiteral("lg")});
    mProjectReader.setProject(project);
    QString error;
    if (!mProjectReader.readProjectFile(this, &error)) {
        setError(error);
        return false;
    }
    // The folder is made only after the project file was read, because processFolder does not
    // clean up when this method fails.
    if (!QDir().mkpath(mDestinationFolder)) {
        setError(tr("The folder %1 cannot be created.").arg(mDestinationFolder));
        return false;
    }
    return true;
}

void MigrationZq4MainProcess::readPageFiles()
{
    // Pipes and devices too: the reader refuses them by name.
    const QStringList fileNames = QDir(mSourceFolder + PAGES_FOLDER)
                                      .entryList({QStringLiteral("*.wpml"), QStringLiteral("*.wtml")},
                                                 QDir::Files | QDir::System, QDir::Unsorted);
    // Every uid exists before any file is read: pages name templates and
    // pages that come later.
    for (const QString &fileName : fileNames)
        mPageUids.insert(fileName, HTMLUtils::generateUUID());
    // The stop is tested before each file, and readComponents tests it again between components.
    // Progress counts finished files, so three files report 1, 2 and 3 of 3.
    for (int i = 0; i < fileNames.size() && !checkInterruption(); ++i) {
        readPageFile(fileNames.at(i));
        if (mWorker)
            mWorker->emitWorkingProgress(i + 1, fileNames.size());
    }
}

void MigrationZq4MainProcess::readPageFile(const QString &fileName)
{
    // Each file gets a reader of its own, because the reader holds that file's document, XML and
    // flags.
    std::unique_ptr<MapBasePageZq4> reader;
    if (fileName.endsWith(QLatin1String("wpml")))
        reader = std::make_unique<MapPageZq4>(&mProjectReader);
    else if (fileName.endsWith(QLatin1String("wtml")))
        reader = std::make_unique<MapTemplatePageZq4>(&mProjectReader);
    else
        return;
    QString error;
    if (!reader->open(fileName, &error)) {
        // An unreadable file costs only its own page. Its uid stays in the map without a page
        // behind it, which is why createVirtualFolders looks each page up.
        addWarning(error);
        return;
    }
    // The components are read back as the project reads them (fitted
    // numbers, cut names), and so is the page: the page tells each change once.
    SReadWarnings changes;
    reader->read(fileName);
    for (const QString &warning : changes.warnings())
        addWarning(fileName + QStringLiteral(": ") + warning);
}

void MigrationZq4MainProcess::completePages()
{
    for (Page *page : project()->pages()) {
        if (checkInterruption())
            return;
        // Null when the page's data is no PageData; such a page gets no background but still its
        // height.
        auto *document = dynamic_cast<PageData *>(page->pageData());
        // Old templates carried the page background; new pages carry it themselves.
        if (const PageTemplate *layer = page->layer(); layer && document) {
            // This overwrites the background MapPageZq4 read from the page's own file; pages
            // without a template keep theirs.
            const Zq4TemplateBackground background = templateBackground(layer->uid());
            document->properties().backgroundColor().setColor(background.color);
            document->properties().backgroundImage().setUuidRes(importImage(background.imageReference).uid());
        }
        for (const ScreenResponsive &screen : mProjectReader.workScreens()) {
            // QRect::bottom is the last row inside the rectangle, hence the + 1 below: a lowest
            // component at 100 with height 50 has its bottom at 149 and gives the page height 150.
            const QRect bounds = page->componentsBoundingRect(screen);
            PageResponsiveData *record = page->responsiveData(screen);
            // A page without components keeps its default height; another
            // ends below its lowest component, within the heights a page can have.
            if (record && !bounds.isEmpty())
                record->setPageHeight(int(PageResponsiveData::PAGE_HEIGHT_RANGE.fit(bounds.bottom() + 1, 0)));
        }
        page->setModified();
        QString error;
        // A page that cannot be saved here gives a warning, and the remaining pages are still
        // completed.
        if (!page->save(&error))
            addWarning(error);
    }
}

void MigrationZq4MainProcess::createVirtualFolders()
{
    // The root folder is searched from directly: the folder editor's view of
    // the open project's pages has no place on the job's thread.
    VirtualFolderItem &rootFolder = project()->projectData().virtualFolders();
    const VirtualFolderRoot root;
    const Zq4VirtualDirReader &directory = mProjectReader.pagesDirectory();
    // The paths of all pages are first merged into one tree, so that folders shared by several
    // pages are created once. Creating them fills folderIds, which then leads from a page's path
    // to its folder.
    QList<FolderPathNode> tree;
    for (const QString &fileName : directory.fileNames())
        addFolderPath(tree, directory.path(fileName));
    QMap<QString, QString> folderIds;
    createFoldersFromPathTree(folderIds, tree, rootFolder);
    for (const QString &fileName : directory.fileNames()) {
        const QString uid = pageUid(fileName);
        // The directory may list a file that was not among those read, which has no uid, or one
        // whose reading or insertion failed, which has a uid but no page. Neither may end up in a
        // folder.
        if (uid.isEmpty() || !project()->findBasePage(uid))
            continue;
        // The path is normalised to the form of the tree's keys; the raw text, for instance
        // without its final "/", would miss the entry. A page whose folder is not found goes into
        // the root folder.
        const QString folderId = folderIds.value(folderTreePath(directory.path(fileName)));
        VirtualFolderItem *folder = folderId.isEmpty() ? nullptr : root.findFolder(folderId, &rootFolder);
        (folder ? folder : &rootFolder)->addPage(uid);
    }
}

bool MigrationZq4MainProcess::openSourceFile(MigrationXmlDocument &document, const QString &relativePath,
                                             QString *error)
{
    return document.openInFolder(mSourceFolder, relativePath, error);
}

// Reserves the name for one page of the run. Case is ignored, so "Contact.html" and "contact.html"
// collide, as they would on file systems that do not tell them apart. The empty name is never
// recorded and is granted each time.
bool MigrationZq4MainProcess::claimPageFileName(const QString &fileName)
{
    if (fileName.isEmpty())
        return true;
    const QString key = fileName.toLower();
    if (mPageFileNames.contains(key))
        return false;
    mPageFileNames.insert(key);
    return true;
}

ResourceAddedStatus MigrationZq4MainProcess::importImage(const QString &oldName)
{
    return importResource(RefResourceFileEntry::TYPE_IMAGE, IMAGES_FOLDER, oldName);
}

ResourceAddedStatus MigrationZq4MainProcess::importFile(const QString &oldName)
{
    return importResource(RefResourceFileEntry::TYPE_FILE, FILES_FOLDER, oldName);
}

ResourceAddedStatus MigrationZq4MainProcess::importResource(int type, const QString &folder,
                                                            const QString &oldName)
{
    // An empty name means that nothing was chosen in the old site, so it passes without a warning.
    if (!project() || oldName.isEmpty())
        return ResourceAddedStatus();
    const QString path = sourceFilePath(folder, oldName);
    // sourceFilePath has already added the warning, so none is added here.
    if (path.isEmpty())
        return ResourceAddedStatus(mSourceFolder + folder + oldName);
    ResourceAddedStatus status = project()->resourcesHandler()->add(type, path, mImageParameters);
    // The missing uid is the sign of failure. The status still goes back to the caller, who then
    // sets an empty uid where a resource would be.
    if (status.uid().isEmpty())
        addWarning(tr("%1 is not imported: %2").arg(folder + oldName, status.errorMessage()));
    return status;
}

// Returns the full path of an old resource, or an empty text after adding a warning. "photo.jpg"
// is looked up in the folder, while "sub/photo.jpg" and ".." are refused by their form alone,
// before the disk is touched.
QString MigrationZq4MainProcess::sourceFilePath(const QString &folder, const QString &oldName)
{
    // An old name is one file name of its folder, nothing else.
    const bool plainName = !oldName.isEmpty() && !oldName.contains(QLatin1Char('/')) &&
                           !oldName.contains(QLatin1Char('\\')) && oldName != QLatin1String(".") &&
                           oldName != QLatin1String("..");
    const QString path = mSourceFolder + folder + oldName;
    QString error;
    if (!plainName)
        error = tr("%1 is not a file name of the site.").arg(oldName);
    else if (FileUtils::checkReadableInsideFolder(path, mSourceFolder, &error) && !QFileInfo::exists(path))
        error = tr("%1 is missing.").arg(folder + oldName);
    // The error text doubles as the verdict: it stays empty only if none of the tests above
    // objected. A missing file has a test of its own, so that the warning can say so.
    if (error.isEmpty())
        return path;
    addWarning(error);
    return QString();
}
