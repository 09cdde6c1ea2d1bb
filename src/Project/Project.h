#pragma once

// Complete for the signal pageCreated: its queued and spied deliveries need the QObject type.
#include "Project/BasePage.h"
#include "ProjectFileLocker.h"
#include "WebSynchronization/Logger/ServerRecord.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class BasePageData;
class LoggerSynchronization;
class Page;
class PageTemplate;
class ProjectCache;
class ProjectData;
class ProjectLangSettings;
class ProjectTextStyles;
class ReferentielImageCollectionHandler;
class ReferentielResourcesHandler;
class ResourceUsageCollector;
class SExplorerProject;
class StaticWebResourcesHandler;
class ThreadWorker;

// The open project: a folder holding one web site. Owns the project document,
// every page and template document (by uid), and one live page object per
// document (its QObject children); owns the project's handlers (resources,
// image collections, static packs, the two change logs, the editor's picture
// cache). Loads and repairs the folder, saves it, closes it, creates and
// removes pages and knows where the site is generated.
//
// Everything runs on the project's thread, except load(), which the loading
// job runs on a worker thread while the project's thread waits in the job's
// dialog (its event loop keeps running): the live page objects are still
// created on the project's thread.
class Project : public QObject
{
    Q_OBJECT
public:
    // Sub-folders of the project folder (subFolderPath).
    enum SubFolder { FOLDER_RESOURCES = 0, FOLDER_PHOTOS = 1, FOLDER_PAGES = 2, FOLDER_TEMPLATES = 3 };
    // Generation types (generationFolderPath, syncLogger).
    enum GenerationType { GENERATION_PREVIEW = 1, GENERATION_FTP = 2, GENERATION_LOCAL = 3 };

    // folderPath ends with "/".
    Project(QObject *parent, const QString &folderPath);
    ~Project() override;

    // Reads the project document (written with its defaults when missing),
    // every page and template file and the resource index, then repairs what
    // is missing: a homepage, a first template, the master and master bottom
    // templates, saving when it repaired something. False when the project
    // document cannot be read or written; error then names the file and the
    // reason. Page files and a resource index that cannot be read are left
    // out and remembered (unreadFiles), and so are language entries with
    // unsafe codes and screens whose keys the screens sheets do not write:
    // while there are such entries the repairs are not saved, so that the
    // user hears of them (loadWarnings) before the file loses them. Names
    // longer than a name can be are cut (SContext::syncName), and
    // loadWarnings names them too, as it names the files that writes cut
    // short left, which the load removes.
    bool load(QString *error = nullptr, ThreadWorker *worker = nullptr);
    // Whether the project document can be read, without reading it into the
    // project (true when there is none yet).
    bool checkProjectDocument(QString *error = nullptr) const;
    // Writes the project document, then every modified page. The modified
    // flags are cleared only for what was written; false with the first
    // failure's file and reason.
    bool save(QString *error = nullptr);
    // Writes the project document alone; the modified flag stays as it is.
    bool saveDocument(QString *error = nullptr);
    // Saves every modified page (uid order); marks the project modified when
    // one was saved. False with the first failure.
    bool saveModifiedPages(QString *error = nullptr);
    // Writes what is modified, purges the resources and image collections
    // nothing uses any more (not when files could not be read at load: what
    // they use or list is unknown) and unlocks the folder. When the write
    // fails nothing is closed and error tells why.
    bool close(QString *error = nullptr);
    bool lockFolder(QString *error);
    bool isLoaded() const { return mLoaded; }
    // The version of the program that had last written the project, as read
    // by load() (saving the project stamps this program's version).
    QString loadedVersion() const { return mLoadedVersion; }
    bool isModified() const { return mModified; }
    // Unlocks the folder without writing or purging anything, for a project
    // that cannot be written and that the user leaves: its files stay as
    // they were last written.
    void closeWithoutSaving();

    // The page and template files and the resource index that could not be
    // read at load: path -> reason.
    QMap<QString, QString> unreadFiles() const { return mUnreadFiles; }
    // Text telling the user what the load left out or could not write; empty
    // when the load went through without trouble.
    QString loadWarnings() const;

    // Creates a page or template from the XML text of its document, with fresh
    // uids (the given uid for the document when not empty), text identifiers,
    // update uids and form names, writes its file and returns its live
    // object; null when the text is not such a document or the uid is taken.
    BasePage *insertPageFromXml(const QString &xml, const QString &uid = QString());
    // Removes the page, its file and (later) its live object.
    bool removePage(const QString &uid);
    // Deletes every document; the live objects stay without document.
    void clearPages();

    QString folderPath() const { return mFolderPath; }
    // The last component of the folder path; empty when it has no "/".
    QString folderName() const;
    static QString projectFileName() { return QStringLiteral("trvoproject.xml"); }
    QString projectFilePath() const { return mFolderPath + projectFileName(); }
    // The folder path followed by "resources/", "photos/", "pages/" or
    // "templates/"; empty for another number.
    QString subFolderPath(int folder) const;
    // The folder of the documents of a kind (1 "pages/", 2 "templates/").
    QString pageFolderPath(int kind) const;
    // The path of a file of the project folder to read (a stored resource, a
    // picture of a collection); empty, with the reason in refusal, when
    // reading it could read anything but a regular file of the project
    // folder (FileUtils::checkReadableInsideFolder). A project folder comes
    // from anywhere: copied, unpacked or cloned, it may hold a link to any
    // file of the user, or a pipe.
    QString readableFilePath(const QString &path, QString *refusal = nullptr) const;

    // Where the generated sites of all projects lie.
    static QString syncRootPath();
    // The project's own folder under the sync root: the first 15 characters
    // of the folder name, "_" and the MD5 of the folder path.
    QString syncFolderPath() const;
    // 1 preview, 2 FTP site, 3 local publication folder; the sync folder otherwise.
    QString generationFolderPath(int type) const;
    // Empties the generated sites and the change logs, so that the next
    // generation writes everything again; the next upload replaces every
    // file of the server (LoggerSynchronization::clear). While the index of
    // the project's pictures and files could not be read, or lacks some the
    // project uses, no run could write them again: the published ones stay.
    void clearGeneratedFiles();
    // The same for the published sites only (the FTP site, the local
    // publication folder and the publication log): the preview folder, which
    // the preview server may be serving, and its log stay. What is known of
    // the server is kept, to be replaced, or forgotten (ServerRecord).
    void clearPublishedFiles(ServerRecord server);
    // The folders of the sites that clearing them keeps (see clearGeneratedFiles).
    QStringList foldersKeptByClearing();

    // The live objects, in uid order.
    QList<BasePage *> basePages() const { return mPages.values(); }
    QList<BasePage *> basePagesOfKind(int kind) const;
    QList<Page *> pages() const;
    QList<PageTemplate *> templates() const;
    BasePage *findBasePage(const QString &uid) const { return mPages.value(uid); }
    PageTemplate *findTemplate(const QString &uid) const;
    Page *homePage() const;
    PageTemplate *masterTemplate() const;
    PageTemplate *masterBottomTemplate() const;
    void setHomePage(BasePage *page);
    void markAllPagesModified();

    // Walks the project document, then every page document.
    void explore(SExplorerProject *explorer);
    void exploreItems(SExplorerProject *explorer);
    void visitItems(SExplorerProject *explorer);
    // Feeds the collector with what the project document and every page use.
    void visitResourceUsages(ResourceUsageCollector *collector);
    // Feeds the collector with what the project document and the pages use.
    void visitResourceUsages(ResourceUsageCollector *collector, const QList<BasePage *> &pages);

    void resetFullText();
    void clearFullTextData();
    void clearFullTextSyncInstances();

    // The change log of a generation type: 1 the preview's, 2 and 3 the
    // publication's; null otherwise.
    LoggerSynchronization *syncLogger(int type) const;
    // The document's "ProjectTypeLayout": 0 classic, 1 pixel, 2 grid.
    int typeLayout() const;

    ProjectData &projectData() { return *mData; }
    const ProjectData &projectData() const { return *mData; }
    ReferentielResourcesHandler *resourcesHandler() const { return mResourcesHandler; }
    ReferentielImageCollectionHandler *imageCollectionHandler() const { return mImageCollectionHandler; }
    StaticWebResourcesHandler *staticResourcesHandler() const { return mStaticResourcesHandler; }
    ProjectCache *cache() const { return mCache; }
    ProjectTextStyles &textStyles();
    ProjectLangSettings &langSettings();

signals:
    void loaded();
    void aboutToBeLoaded();
    void pageCreated(BasePage *page);
    void pageRemoved(const QString &uid);
    void screenSettingsChanged();
    void langSettingsChanged();

public slots:
    void setMarkedAsModified() { mModified = true; }

private:
    void loadPages(ThreadWorker *worker);
    // Reads one page or template file into the documents; false (and the
    // file remembered as unread) when it cannot be read.
    bool readPageFile(int kind, const QString &path);
    // Removes what writes cut short left in the project folder
    // (FileUtils::isPartialWriteName), and no other file; loadWarnings names
    // them.
    void removeInterruptedWrites();
    // Gives every document without live object its page object.
    void createMissingPageObjects();
    BasePage *newPageObject(int kind);
    // Runs the function on the project's thread, waiting for it.
    void runOnProjectThread(const std::function<void()> &function);
    // Inserts a new template with the label and layer kind; its uid.
    QString insertNewTemplate(const QString &label, int layerKind);
    // The repairs of a loaded project; true when something was repaired.
    bool repairHomePage();
    bool repairMasterTemplates();

    QMap<QString, BasePageData *> mPageDatas;
    QMap<QString, BasePage *> mPages;
    ReferentielResourcesHandler *mResourcesHandler = nullptr;
    ReferentielImageCollectionHandler *mImageCollectionHandler = nullptr;
    QString mFolderPath;
    std::unique_ptr<ProjectData> mData;
    ProjectFileLocker mFileLocker;
    StaticWebResourcesHandler *mStaticResourcesHandler = nullptr;
    LoggerSynchronization *mPreviewLogger = nullptr;
    LoggerSynchronization *mPublicationLogger = nullptr;
    ProjectCache *mCache = nullptr;
    bool mLoaded = false;
    bool mModified = false;
    QMap<QString, QString> mUnreadFiles;
    // What reading changed in the files at load (SReadWarnings).
    QStringList mReadWarnings;
    // The files removeInterruptedWrites removed at load.
    QStringList mRemovedPartialWrites;
    QString mRepairSaveError;
    QString mLoadedVersion;
};
