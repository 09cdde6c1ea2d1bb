#pragma once

#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingShapeMaps.h"
#include "Project/ImageParametersAppSettings.h"
#include "Project/Screens/GenerationScreenList.h"
#include "WebSynchronization/GenerationImages/RenditionCache.h"
#include "WebSynchronization/GenerationPage/GenerationPageLangContext.h"
#include "WebSynchronization/GenerationPage/PublishedPageNames.h"
#include "WebSynchronization/StagedOutputs.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <QVariantHash>

#include <functional>
#include <vector>

class BaseGenerableObject;
class BasePage;
class BaseSynchronizableObject;
class EntityLinkSendForm;
class FTPCurl;
class FormSyncInstance;
class FormV2SyncInstance;
class LogSyncItem;
class LoggerSynchronization;
class Project;
class ProjectLangSettings;
class SendFormV2Props;
class StaticWebResourcesPack;
class ThreadWorker;
struct TransfertEntry;
class UserApplicationSettings;

// One generation run over the open project, or the rendering of components
// in the editor's web views (type 4, which never runs exec). Holds what every
// generator of the run reads and fills: the kind of run, the project, the
// screens and the languages, the change log, the generation objects of the
// run (owned), the forms met by the project walk, the template engine.
class SynchronizationProjectContext
{
public:
    enum GenerationType { PREVIEW = 1, FTP_PUBLICATION = 2, LOCAL_PUBLICATION = 3, EDITOR_VIEW = 4 };

    SynchronizationProjectContext();
    ~SynchronizationProjectContext();
    SynchronizationProjectContext(const SynchronizationProjectContext &) = delete;
    SynchronizationProjectContext &operator=(const SynchronizationProjectContext &) = delete;

    // One generation run of the project into the folder of the generation
    // type, incremental through the type's change log: the changed resource
    // packs, project files and search indexes, the project saved when update
    // uids were given, the generation objects of what changed, the obsolete
    // files removed, the change log saved. The worker (may be null) receives the
    // progress and can interrupt the run between two generation objects.
    // False with the error text set when the run failed, or with the
    // interrupted flag set when it was interrupted.
    bool exec(Project *project, UserApplicationSettings *settings, ThreadWorker *worker);
    // The upload of an FTP publication: connects once, then carries out the
    // change log's pending transfers one by one (interruptible between two):
    // the uploads in the order of PlacementOrder (a page is new unless the
    // server holds it: its transfer log says so, or else its listing), then
    // the removals, and writes the transfer logs at the end, after a failed
    // upload and after a failed removal. A failed upload stops the run at
    // once: what was sent before names nothing the server lacks, and is
    // recorded for the next run to go on from. A removal of a file the
    // server does not have counts as done; a file missing locally or a
    // removal the server refused stays pending and fails the run, named,
    // once the other transfers ran; the files of the site stay on the server
    // while a file missing locally was not sent, unreplaced while it is a
    // new one, and no file that may name it is sent.
    bool runFtpPublication(Project *project, ThreadWorker *worker);

    int generationType() const { return mGenerationType; }
    void setGenerationType(int type) { mGenerationType = type; }
    // True for the FTP and local publications.
    bool isPublication() const;

    Project *project() const;
    // Takes the project and builds the screen list for it.
    void setProject(Project *project);
    // The project's change log of the generation type; null for type 4.
    LoggerSynchronization *logger() const;
    // The folder the run writes into, ending with "/"; empty without project.
    QString generationFolder() const;
    GenerationScreenList &screenList() { return mScreenList; }
    const GenerationScreenList &screenList() const { return mScreenList; }
    // The user's picture parameters, copied at the start of the run.
    const ImageParametersAppSettings &imageParameters() const { return mImageParameters; }
    // The outlines of pictures that texts flow round, for this run.
    TextWrappingShapeMaps &textWrappingMaps() { return mTextWrappingMaps; }
    // The pictures read and the renditions written by the run.
    RenditionCache &renditions() { return mRenditions; }

    QList<GenerationPageLangContext> languages() const { return mLanguages; }
    // One language context per code, in order; a code the settings do not
    // know is left out (and logged), so nothing is written for it.
    void setLanguages(const ProjectLangSettings &settings, const QStringList &codes);
    // "./", or "../" when the language's pages lie in a language folder.
    QString relativeRootPrefix(const GenerationPageLangContext &language) const;
    // The base names of the project's pages in the language, made once per
    // run (or editor rendering) and shared by every page, link and list of
    // pages it writes.
    PublishedPageNames publishedPageNames(const GenerationPageLangContext &language);
    // Whether the change log records the key and the files recorded for it
    // are still there: the object of the key need not be generated.
    bool isUpToDate(const QString &key) const;

    // The template of the file (a resource path) rendered with the values
    // into text. False, with the reason in error, when it cannot be loaded
    // or rendered.
    bool renderTemplate(const QString &path, const QVariantHash &values, QString *text, QString *error);

    // A value every page of the run shares (text style rules, script
    // settings): made by the first page that asks for it under the name,
    // then reused until the next run.
    QVariant sharedPageValue(const QString &name, const std::function<QVariant()> &make);

    // The work of the run, in creation order.
    const QList<BaseGenerableObject *> &generationObjects() const { return mGenerationObjects; }
    // Appends a generation object; the context owns it.
    void appendGenerationObject(BaseGenerableObject *object);
    // The classic forms met: the form's sync instance -> its send link.
    QMap<FormSyncInstance *, EntityLinkSendForm *> &sendFormLinks() { return mSendFormLinks; }
    // The second-generation forms met: the sync instance -> the form's settings.
    QMap<FormV2SyncInstance *, SendFormV2Props *> &formsV2() { return mFormsV2; }
    // The page each form's sync instance was met in.
    QMap<BaseSynchronizableObject *, BasePage *> &formPages() { return mFormPages; }

    // A generated file that could not be written: the run goes on, then
    // fails naming every such file with its reason.
    void reportFailedOutput(const QString &relativePath, const QString &reason);
    QStringList failedOutputs() const { return mFailedOutputs; }
    // A generated file (path relative to the generation folder) written
    // without waiting for the disk: the run puts it onto the disk before it
    // saves the change log.
    void addOutputToFlush(const QString &relativePath) { mOutputsToFlush.append(relativePath); }
    // Records the files of a generation object under its key in the change
    // log.
    void recordOutputs(const StagedOutputs &outputs);
    // Takes the files of a generation object that name other generated
    // files, written beside their places: once every object ran, they are
    // put in place and recorded, unless a file they name is missing from
    // the site (putStagedOutputs).
    void stageOutputs(StagedOutputs outputs) { mStagedOutputs.push_back(std::move(outputs)); }
    // Puts the staged files of each object in place, in the order of
    // PlacementOrder, and records them, unless a file they name is missing
    // from the site: a file the run could not write (or put in place) and
    // the site did not hold before it, or the new file of an object that
    // keeps its former files for this reason. Those of an object that keeps
    // its former files are reported as not written, naming what is missing;
    // a page's links never lead to a page that is not there, be it the
    // search index, the sitemap, the language index or a menu that names
    // it, not even while the files go live one by one. Called by exec once
    // every object ran, and by whoever runs objects without it.
    void putStagedOutputs();

    // Stores the error text of the run and logs it as a failure.
    void setErrorMessage(const QString &message);
    QString errorMessage() const { return mErrorMessage; }
    // What the user should know of a run that went on; logged too.
    void addWarning(const QString &message);
    // addWarning, unless the run already has the same warning.
    void addWarningOnce(const QString &message);
    // A file of the project folder the run must not read
    // (Project::readableFilePath), under the name the user knows it by: left
    // out of the site and named once in the warnings, with the refusal.
    void leaveOutProjectFile(const QString &name, const QString &refusal);
    QStringList warnings() const { return mWarnings; }
    bool isInterrupted() const { return mInterrupted; }
    // What the FTP stage carried out on the server: files sent and removed.
    int sentFiles() const { return mSentFiles; }
    int removedFiles() const { return mRemovedFiles; }

    // A context of type 4 for the open project: its current screen and its
    // current language only.
    void initForEditor();

private:
    // Logs in to the project's FTP server. A server that refuses TLS gets a
    // login in clear only with the user's consent for it, asked once before
    // the login and kept in the server's settings. False with the error text
    // set or the interrupted flag set.
    bool connectToServer(FTPCurl &ftp, Project *project, ThreadWorker *worker);
    // Where the uploads of the pending transfers go until each is complete:
    // the client's temporary name in each folder that receives a file.
    static QStringList uploadTemporaries(const FTPCurl &ftp, const QList<TransfertEntry> &pending);
    // The pages among the pending uploads that the server transfer log does
    // not know as sent and that the server lists (one listing per folder).
    QSet<QString> pagesListedOnServer(FTPCurl &ftp, const QList<TransfertEntry> &pending) const;
    // The pending transfers in the order they are carried out: the uploads
    // in the order of PlacementOrder, then the removals.
    static QList<TransfertEntry> inPlacementOrder(const QList<TransfertEntry> &pending,
                                                  const std::function<bool(const QString &)> &newOnServer);
    // Takes the project and the user's picture parameters and loads the
    // change log; false (error set) when the run cannot start.
    bool startRun(Project *project, UserApplicationSettings *settings);
    // Puts the generated files onto the disk, removes the files of the
    // obsolete keys when every file was written, then saves the change log;
    // false (error set) when either fails or when generated files could not
    // be written.
    bool finishRun(const QStringList &obsoleteKeys);
    void clearWalkResults();
    // The keys whose recorded files were deleted from the folder generated
    // into since (a file or the whole folder deleted by hand), whatever the
    // generation type: their objects are generated again, so that no file
    // stays missing, nor an FTP upload waiting for it. siteFiles lists the
    // folder generated into.
    void findMissingOutputs(const QStringList &siteFiles);
    // Pages without an update uid get one, at the save of the modified
    // pages: each would otherwise share the key of the others.
    void keyPagesWithoutUid();
    // False (error set, naming the files) when the data folder lacks files
    // of a pack or the text catalogue of a language of the run, or a pack is
    // not signed.
    bool checkDataFiles(const QList<StaticWebResourcesPack> &packs);
    // Appends a generation object for every pack whose key the change log
    // lacks, and the pack to copied; false (error set) when a pack is not
    // signed.
    bool collectChangedPacks(bool *packChanged, QList<StaticWebResourcesPack> *copied);
    // Whether the project's index of pictures and files could not be read:
    // the run leaves all of them out.
    bool isResourceIndexUnread() const;
    // The objects the change log notes as written while pictures or files
    // they show were left out: while the resource index cannot be read, the
    // notes are kept; once it can, their objects are written again (their
    // pages saved first, which works their picture usages out again), noted
    // again when they still leave some out (followLeftOutResources), and the
    // other notes go with the obsolete keys of the first run that writes
    // everything.
    void followWritesWithoutResources();
    // Tells the user of the pictures and files the run leaves out, and notes
    // in the change log the objects written without them: all of them when
    // the resource index could not be read, else those that the pages the
    // run writes name but the index lacks, naming the pages. For after the
    // walk and before the obsolete keys are taken: only the pages written
    // are looked through.
    void followLeftOutResources();
    // Notes the objects that show the project's resources, those of the
    // pages only when pages is not null (a null page is the project
    // document's, shown on every page).
    void noteLeavingOut(const QList<BaseGenerableObject *> &objects, const QSet<BasePage *> *pages);
    // Appends a generation object for every project file whose key the
    // change log lacks. Without a readable resource index, keeps the
    // published files instead (keepPublishedFiles).
    void collectChangedFiles();
    // Whether the record is that of a published project file.
    static bool publishesProjectFile(const LogSyncItem &record);
    // Marks met the change log's records of the project's published files:
    // they stay online.
    void keepPublishedFiles();
    // Takes the records of published project files out of the obsolete
    // keys while the project links a file the index lacks: its published
    // copy stays until the index lists it again. Looks at the links only
    // when such a record is about to go.
    void keepFilesThePagesStillLink(QStringList *obsoleteKeys);
    // After a pack change: every page, form and special file is written again
    // (with an empty change log, without giving each a new update uid).
    void renewAfterPackChange();
    // Saves the project document when the run gave update uids to its
    // records, before the pages are saved and anything is generated or
    // removed under them; false (error set) when it cannot be written.
    bool saveRenewedKeys();
    // Drops the keys the walk did not meet, deleting their files. Runs after
    // the generation, and only when it wrote every file: a file written
    // again under a new key is kept, so the site never misses it, even when
    // the run stops in between.
    void removeObsoleteFiles(const QStringList &keys);
    // Whether the site's folder held the file (path relative to it) when
    // the run started.
    bool wasInSite(const QString &file) const;
    // Keeps back (by index in mStagedOutputs, with the file it names) every
    // staged object not kept back yet that names a missing file, and adds
    // to the missing files the new files it leaves out, but for those
    // already committed (put in place).
    void keepBackWhatNamesMissing(QSet<QString> *missing, QHash<int, QString> *keptBack,
                                  const QSet<QString> &committed) const;
    // Runs the generation objects; false when the worker interrupted the
    // run.
    bool runGenerationObjects(ThreadWorker *worker);

    QList<BaseGenerableObject *> mGenerationObjects;
    QMap<FormSyncInstance *, EntityLinkSendForm *> mSendFormLinks;
    QMap<FormV2SyncInstance *, SendFormV2Props *> mFormsV2;
    QMap<BaseSynchronizableObject *, BasePage *> mFormPages;
    int mGenerationType = 0;
    QHash<QString, QVariant> mSharedPageValues;
    // By language code.
    QHash<QString, PublishedPageNames> mPageNames;
    // The recorded keys whose objects are generated again all the same:
    // their files are missing (findMissingOutputs) or were written without
    // the resource index (followWritesWithoutResources).
    QSet<QString> mKeysToWriteAgain;
    QPointer<Project> mProject;
    ImageParametersAppSettings mImageParameters;
    GenerationScreenList mScreenList;
    TextWrappingShapeMaps mTextWrappingMaps;
    RenditionCache mRenditions;
    QString mErrorMessage;
    bool mInterrupted = false;
    int mSentFiles = 0;
    int mRemovedFiles = 0;
    QList<GenerationPageLangContext> mLanguages;
    QStringList mFailedOutputs;
    // Why each file of mFailedOutputs could not be written, by path.
    QHash<QString, QString> mFailureReasons;
    QStringList mWarnings;
    QStringList mOutputsToFlush;
    // The files of the folder generated into when the run started, sorted.
    QStringList mSiteFiles;
    std::vector<StagedOutputs> mStagedOutputs;
};
