#include "SynchronizationProjectContext.h"
#include "Project/ProjectData.h"

#include "ApplicationUtils.h"
#include "AtomicFile.h"
#include "DatasMultiPart/BasePageData.h"
#include "FTPCurl.h"
#include "FileUtils.h"
#include "LogRecord.h"
#include "Project/AppSettings.h"
#include "Project/BasePage.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/SExplorerProjectRefresher.h"
#include "Registry/EditorHooks.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "ResourceHandlers/StaticResources/StaticResourceGenerationObject.h"
#include "ResourceHandlers/StaticResources/StaticWebResourcesHandler.h"
#include "ServerSettings.h"
#include "SpeedTestAnalyzer.h"
#include "ThreadWorker.h"
#include "WebMessages/TrVoWebMessagesMgr.h"
#include "WebSynchronization/BaseGenerableObject.h"
#include "WebSynchronization/FullTextSearch/FullTextIndexRefresh.h"
#include "WebSynchronization/GenerationImages/FileGenerationObject.h"
#include "WebSynchronization/GenerationPage/PageFileLocation.h"
#include "WebSynchronization/GenerationTemplates.h"
#include "WebSynchronization/Logger/GeneratedPath.h"
#include "WebSynchronization/Logger/LoggerSynchronization.h"
#include "WebSynchronization/PlacementOrder.h"
#include "WebSynchronization/PublishedPagesRecord.h"
#include "WebSynchronization/SExplorerProjectGeneration.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <optional>

namespace {

QString contextTr(const char *text)
{
    return QCoreApplication::translate("SynchronizationProjectContext", text);
}

// The document's text without the modification date that every write
// stamps.
QString withoutWriteDate(QString text)
{
    static const QRegularExpression date(QStringLiteral("<modification>[^<]*</modification>"));
    return text.remove(date);
}

// Whether the project file already holds the document as it is in memory,
// the date of its last write aside.
bool fileHoldsDocument(Project *project)
{
    QFile file(project->projectFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();
    const int start = content.indexOf('\n') + 1;
    if (start <= 0)
        return false;
    return withoutWriteDate(QString::fromUtf8(content.mid(start))) ==
           withoutWriteDate(project->projectData().toString() + QLatin1Char('\n'));
}

} // namespace

SynchronizationProjectContext::SynchronizationProjectContext() = default;

SynchronizationProjectContext::~SynchronizationProjectContext()
{
    qDeleteAll(mGenerationObjects);
}

bool SynchronizationProjectContext::isPublication() const
{
    return mGenerationType == FTP_PUBLICATION || mGenerationType == LOCAL_PUBLICATION;
}

Project *SynchronizationProjectContext::project() const
{
    return mProject;
}

void SynchronizationProjectContext::setProject(Project *project)
{
    mProject = project;
    mScreenList.build(project);
}

LoggerSynchronization *SynchronizationProjectContext::logger() const
{
    return mProject ? mProject->syncLogger(mGenerationType) : nullptr;
}

QString SynchronizationProjectContext::generationFolder() const
{
    return mProject ? mProject->generationFolderPath(mGenerationType) : QString();
}

void SynchronizationProjectContext::setLanguages(const ProjectLangSettings &settings,
                                                 const QStringList &codes)
{
    mLanguages.clear();
    for (const QString &code : codes) {
        GenerationPageLangContext language;
        QString error;
        if (language.setLang(settings, code, &error))
            mLanguages.append(language);
        else
            LOG_RECORD(LogRecord::Failure) << "Language left out of the generation: " << error;
    }
}

QString SynchronizationProjectContext::relativeRootPrefix(const GenerationPageLangContext &language) const
{
    if (!mProject)
        return QStringLiteral("./");
    return mProject->projectData().relativeRootPrefix(language);
}

bool SynchronizationProjectContext::renderTemplate(const QString &path, const QVariantHash &values,
                                                   QString *text, QString *error)
{
    return GenerationTemplates::instance().render(path, values, text, error);
}

QVariant SynchronizationProjectContext::sharedPageValue(const QString &name,
                                                        const std::function<QVariant()> &make)
{
    auto found = mSharedPageValues.constFind(name);
    if (found == mSharedPageValues.constEnd())
        found = mSharedPageValues.insert(name, make());
    return found.value();
}

PublishedPageNames
SynchronizationProjectContext::publishedPageNames(const GenerationPageLangContext &language)
{
    auto found = mPageNames.constFind(language.lang());
    if (found == mPageNames.cend())
        found = mPageNames.insert(language.lang(),
                                  PublishedPageNames(mProject, language.lang(), mGenerationType));
    return found.value();
}

bool SynchronizationProjectContext::isUpToDate(const QString &key) const
{
    return logger()->hasKey(key) && !mKeysToWriteAgain.contains(key);
}

void SynchronizationProjectContext::appendGenerationObject(BaseGenerableObject *object)
{
    mGenerationObjects.append(object);
}

void SynchronizationProjectContext::reportFailedOutput(const QString &relativePath, const QString &reason)
{
    LOG_RECORD(LogRecord::Failure) << relativePath << ": " << reason;
    mFailedOutputs.append(relativePath);
    if (!reason.isEmpty())
        mFailureReasons.insert(relativePath, reason);
}

void SynchronizationProjectContext::recordOutputs(const StagedOutputs &outputs)
{
    LoggerSynchronization *log = logger();
    // The fingerprints hold for the files of the log's own site folder.
    const bool sameFolder = log->siteRoot() == generationFolder();
    log->setGeneratedFiles(outputs.key, outputs.files,
                           sameFolder ? outputs.fingerprints : QHash<QString, QString>());
}

void SynchronizationProjectContext::putStagedOutputs()
{
    if (mStagedOutputs.empty())
        return;
    QSet<QString> missing;
    for (const QString &failed : qAsConst(mFailedOutputs)) {
        if (!wasInSite(failed))
            missing.insert(failed);
    }
    QHash<int, QString> keptBack;
    QSet<QString> committed;
    keepBackWhatNamesMissing(&missing, &keptBack, committed);
    // The files of the other objects, by path: their object and write.
    QHash<QString, std::pair<int, int>> writes;
    const int count = int(mStagedOutputs.size());
    for (int i = 0; i < count; ++i) {
        if (keptBack.contains(i))
            continue;
        const auto &objectWrites = mStagedOutputs.at(size_t(i)).writes;
        for (int w = 0; w < int(objectWrites.size()); ++w)
            writes.insert(objectWrites.at(size_t(w)).first, {i, w});
    }
    QSet<int> notPlaced;
    const QStringList order =
        PlacementOrder::sorted(writes.keys(), [this](const QString &path) { return !wasInSite(path); });
    for (const QString &path : order) {
        const auto [i, w] = writes.value(path);
        if (keptBack.contains(i))
            continue;
        QString error;
        if (mStagedOutputs.at(size_t(i)).writes.at(size_t(w)).second->commit(&error)) {
            committed.insert(path);
            addOutputToFlush(path);
            continue;
        }
        reportFailedOutput(path, error);
        notPlaced.insert(i);
        if (!wasInSite(path)) {
            missing.insert(path);
            keepBackWhatNamesMissing(&missing, &keptBack, committed);
        }
    }
    for (int i = 0; i < count; ++i) {
        const StagedOutputs &outputs = mStagedOutputs.at(size_t(i));
        if (!keptBack.contains(i)) {
            if (!notPlaced.contains(i))
                recordOutputs(outputs);
            continue;
        }
        for (const auto &write : outputs.writes) {
            if (!committed.contains(write.first))
                reportFailedOutput(write.first,
                                   contextTr("kept as it was, since it names %1, which could not be written")
                                       .arg(keptBack.value(i)));
        }
    }
    mStagedOutputs.clear();
}

void SynchronizationProjectContext::keepBackWhatNamesMissing(QSet<QString> *missing,
                                                             QHash<int, QString> *keptBack,
                                                             const QSet<QString> &committed) const
{
    // An object kept back leaves its new files missing in turn.
    const int count = int(mStagedOutputs.size());
    bool changed = !missing->isEmpty();
    while (changed) {
        changed = false;
        for (int i = 0; i < count; ++i) {
            const StagedOutputs &outputs = mStagedOutputs.at(size_t(i));
            if (keptBack->contains(i))
                continue;
            const auto named =
                std::find_if(outputs.named.cbegin(), outputs.named.cend(),
                             [missing](const QString &file) { return missing->contains(file); });
            if (named == outputs.named.cend())
                continue;
            keptBack->insert(i, *named);
            for (const auto &write : outputs.writes) {
                if (!wasInSite(write.first) && !committed.contains(write.first))
                    missing->insert(write.first);
            }
            changed = true;
        }
    }
}

void SynchronizationProjectContext::setErrorMessage(const QString &message)
{
    mErrorMessage = message;
    LOG_RECORD(LogRecord::Failure) << "SynchronizationProjectContext::setErrorMessage: " << message;
}

void SynchronizationProjectContext::initForEditor()
{
    clearWalkResults();
    mGenerationType = EDITOR_VIEW;
    mProject = ProjectProxyGlobal::currentProject();
    if (AppSettings *settings = AppSettings::instance())
        mImageParameters = settings->imageParameters();
    mScreenList.initForEditing();
    GenerationPageLangContext language;
    language.setCurrentLang();
    mLanguages = {language};
}

void SynchronizationProjectContext::clearWalkResults()
{
    mSharedPageValues.clear();
    mPageNames.clear();
    qDeleteAll(mGenerationObjects);
    mGenerationObjects.clear();
    mSendFormLinks.clear();
    mFormsV2.clear();
    mFormPages.clear();
    mRenditions.clear();
    mStagedOutputs.clear();
}

bool SynchronizationProjectContext::exec(Project *project, UserApplicationSettings *settings,
                                         ThreadWorker *worker)
{
    SpeedTestAnalyzer timer;
    if (!startRun(project, settings))
        return false;
    timer << QStringLiteral("md5");

    followWritesWithoutResources();
    bool packChanged = false;
    QList<StaticWebResourcesPack> copiedPacks;
    if (!collectChangedPacks(&packChanged, &copiedPacks))
        return false;
    collectChangedFiles();
    syncFullTextIndex(project, false);
    timer << QStringLiteral("indexation pages Fulltext");
    if (packChanged)
        renewAfterPackChange();
    keyPagesWithoutUid();
    PublishedPagesRecord(this).follow();
    // The keys before the pages: a page saved as indexed must never lie
    // beside a project document still holding the former key of its index.
    if (!saveRenewedKeys())
        return false;
    QString error;
    if (!project->saveModifiedPages(&error))
        LOG_RECORD(LogRecord::Failure) << error;
    timer << QStringLiteral("fin get");

    SExplorerProjectGeneration explorer(this);
    explorer.walk(project);
    // What the run writes needs the files of the data folder: a run that
    // writes nothing does not look for them.
    if (!mGenerationObjects.isEmpty() && !checkDataFiles(copiedPacks))
        return false;
    followLeftOutResources();
    QStringList obsolete = logger()->obsoleteKeys();
    keepFilesThePagesStillLink(&obsolete);

    if (!runGenerationObjects(worker)) {
        mStagedOutputs.clear();
        return false;
    }
    putStagedOutputs();
    timer << QStringLiteral("publish");
    if (!finishRun(obsolete))
        return false;
    timer << QStringLiteral("remove");
    if (mGenerationType == FTP_PUBLICATION)
        return runFtpPublication(project, worker);
    return true;
}

bool SynchronizationProjectContext::startRun(Project *project, UserApplicationSettings *settings)
{
    setProject(project);
    if (auto *appSettings = dynamic_cast<AppSettings *>(settings))
        mImageParameters = appSettings->imageParameters();
    LoggerSynchronization *log = logger();
    if (!log) {
        setErrorMessage(contextTr("No project to generate."));
        return false;
    }
    if (generationFolder().isEmpty()) {
        setErrorMessage(contextTr("No folder is set for the local publication."));
        return false;
    }
    QString reason;
    if (mGenerationType == LOCAL_PUBLICATION &&
        !FileUtils::checkWritingRightInFolder(generationFolder(), QString(), &reason)) {
        // Refused before anything is generated or logged.
        setErrorMessage(contextTr("Error with local publication") + QLatin1Char('\n') + reason);
        return false;
    }
    QString error;
    if (!log->initLogs(&error)) {
        setErrorMessage(error);
        return false;
    }
    // One walk of the folder serves both checks where the log's site is the
    // folder generated into, as in every run the application starts.
    const QString folder = generationFolder();
    mSiteFiles = FileUtils::listFilesInFileSystem(folder, true);
    log->removeInterruptedWrites(
        log->siteRoot() == folder ? mSiteFiles : FileUtils::listFilesInFileSystem(log->siteRoot(), true));
    clearWalkResults();
    mFailedOutputs.clear();
    mFailureReasons.clear();
    mWarnings.clear();
    mOutputsToFlush.clear();
    findMissingOutputs(mSiteFiles);
    return true;
}

bool SynchronizationProjectContext::wasInSite(const QString &file) const
{
    // One walk of the folder costs far less than asking for each file; its
    // listing is sorted.
    return std::binary_search(mSiteFiles.cbegin(), mSiteFiles.cend(), file);
}

void SynchronizationProjectContext::findMissingOutputs(const QStringList &siteFiles)
{
    mKeysToWriteAgain = logger()->keysMissingFiles(siteFiles);
    if (!mKeysToWriteAgain.isEmpty())
        LOG_RECORD(LogRecord::Trace) << "Site elements missing from the folder: " << mKeysToWriteAgain.size();
}

void SynchronizationProjectContext::keyPagesWithoutUid()
{
    for (BasePage *page : mProject->basePages()) {
        if (page->pageData()->syncInstance().uuidUpdate().isEmpty())
            page->setModified();
    }
}

bool SynchronizationProjectContext::finishRun(const QStringList &obsoleteKeys)
{
    QString error;
    // A crash of the system must not leave the log naming a file whose
    // content never reached the disk, nor the former files gone first.
    if (!FileUtils::flushFiles(generationFolder(), mOutputsToFlush, &error)) {
        setErrorMessage(error);
        return false;
    }
    mOutputsToFlush.clear();
    // A file whose new version could not be written keeps its former one:
    // the keys not met stay recorded with their files, which the next run
    // that writes everything removes.
    if (mFailedOutputs.isEmpty())
        removeObsoleteFiles(obsoleteKeys);
    if (!logger()->save(&error)) {
        setErrorMessage(error);
        return false;
    }
    if (mFailedOutputs.isEmpty())
        return true;
    // A file that could not be written may have left the folders made for it.
    FileUtils::removeEmptyDirs(generationFolder(), true);
    QStringList lines;
    for (const QString &failed : qAsConst(mFailedOutputs)) {
        const QString reason = mFailureReasons.value(failed);
        lines.append(reason.isEmpty() ? failed : failed + QStringLiteral(": ") + reason);
    }
    setErrorMessage(contextTr("These files of the site could not be written; the next run tries again:\n%1")
                        .arg(lines.join(QLatin1Char('\n'))));
    return false;
}

bool SynchronizationProjectContext::checkDataFiles(const QList<StaticWebResourcesPack> &packs)
{
    QStringList missing;
    for (const StaticWebResourcesPack &pack : packs)
        missing << pack.missingFiles();
    QStringList messageCodes;
    for (const GenerationPageLangContext &language : qAsConst(mLanguages))
        messageCodes << language.messagesLangOrLang();
    missing << TrVoWebMessagesMgr::missingCatalogues(messageCodes);
    missing.removeDuplicates();
    if (!missing.isEmpty()) {
        setErrorMessage(QCoreApplication::translate("SynchronizationProjectContext",
                                                    "The site needs these files of the application's "
                                                    "data folder %1, which are missing: reinstall the "
                                                    "application.\n%2")
                            .arg(QDir::toNativeSeparators(ApplicationUtils::pathDatas()),
                                 missing.join(QLatin1Char('\n'))));
        return false;
    }
    for (const StaticWebResourcesPack &pack : packs) {
        if (!pack.isSigned()) {
            setErrorMessage(contextTr("The site resource pack %1 cannot be signed: its files are missing "
                                      "or unreadable in %2.")
                                .arg(pack.name(), pack.sourceFolder()));
            return false;
        }
    }
    return true;
}

bool SynchronizationProjectContext::collectChangedPacks(bool *packChanged,
                                                        QList<StaticWebResourcesPack> *copied)
{
    LoggerSynchronization *log = logger();
    const QList<StaticWebResourcesPack> packs = mProject->staticResourcesHandler()->packs();
    // A pack is known by its signature: one without is told of at once, its
    // missing files first.
    const bool signedPacks = std::all_of(packs.cbegin(), packs.cend(),
                                         [](const StaticWebResourcesPack &pack) { return pack.isSigned(); });
    if (!signedPacks && !checkDataFiles(packs))
        return false;
    for (const StaticWebResourcesPack &pack : packs) {
        const QString key = pack.updateKey();
        if (log->isKeyMet(key))
            continue;
        log->markKeyMet(key);
        if (isUpToDate(key))
            continue;
        // Files deleted from the site are copied again: the pack is the same.
        if (!log->hasKey(key))
            *packChanged = true;
        appendGenerationObject(new StaticResourceGenerationObject(pack));
        *copied << pack;
    }
    return true;
}

bool SynchronizationProjectContext::isResourceIndexUnread() const
{
    return !mProject->resourcesHandler()->unreadIndexReason().isEmpty();
}

void SynchronizationProjectContext::followWritesWithoutResources()
{
    LoggerSynchronization *log = logger();
    if (isResourceIndexUnread()) {
        log->keepWrittenWithoutResourcesNotes();
        return;
    }
    const QStringList noted = log->keysWrittenWithoutResources();
    if (noted.isEmpty())
        return;
    const QSet<QString> keys(noted.cbegin(), noted.cend());
    mKeysToWriteAgain.unite(keys);
    // Their saves kept their picture usages as they were: the save of the
    // run works them out again from the index.
    for (BasePage *page : mProject->basePages()) {
        if (keys.contains(page->pageData()->syncInstance().syncKey()))
            page->setModified();
    }
}

void SynchronizationProjectContext::followLeftOutResources()
{
    QList<BaseGenerableObject *> showing;
    for (BaseGenerableObject *object : qAsConst(mGenerationObjects)) {
        if (object->showsProjectResources())
            showing << object;
    }
    ReferentielResourcesHandler *resources = mProject->resourcesHandler();
    const QString unreadIndex = resources->unreadIndexReason();
    // Every picture and file is left out then: naming each page that uses
    // one would only say it again.
    if (!unreadIndex.isEmpty()) {
        addWarning(contextTr("The index of the project's pictures and files could not be read when the "
                             "project was opened:\n%1\nThey were left out of the site: the pages this run "
                             "wrote show none of them, and those already in the site stay there. The index "
                             "is read when the project opens: once it is repaired, open the project again "
                             "and publish: the pages written without them are written again.")
                       .arg(unreadIndex));
        noteLeavingOut(showing, nullptr);
        return;
    }
    // A page not written this run keeps what an earlier run wrote, and said.
    QList<BasePage *> written;
    for (const BaseGenerableObject *object : qAsConst(showing)) {
        if (object->page())
            written << object->page();
    }
    if (written.isEmpty())
        return;
    ResourceUsageCollector collector(mProject);
    mProject->visitResourceUsages(&collector, written);
    QSet<BasePage *> leavingOut;
    QStringList places;
    for (const QString &uid : collector.usedUuids()) {
        if (!resources->lacks(uid))
            continue;
        for (BasePage *page : collector.users(uid)) {
            leavingOut.insert(page);
            const QString place = page ? page->displayName() : contextTr("the site settings");
            if (!places.contains(place))
                places << place;
        }
    }
    if (places.isEmpty())
        return;
    addWarning(contextTr("These pages use pictures or files that are not among the project's resources; "
                         "they were left out of the site:\n%1")
                   .arg(places.join(QLatin1Char('\n'))));
    // What the site settings name shows on every page.
    noteLeavingOut(showing, leavingOut.contains(nullptr) ? nullptr : &leavingOut);
}

void SynchronizationProjectContext::noteLeavingOut(const QList<BaseGenerableObject *> &objects,
                                                   const QSet<BasePage *> *pages)
{
    for (const BaseGenerableObject *object : objects) {
        if (!pages || pages->contains(object->page()))
            logger()->noteWrittenWithoutResources(object->key());
    }
}

void SynchronizationProjectContext::collectChangedFiles()
{
    LoggerSynchronization *log = logger();
    ReferentielResourcesHandler *resources = mProject->resourcesHandler();
    if (!resources->unreadIndexReason().isEmpty()) {
        keepPublishedFiles();
        return;
    }
    const QStringList uids = resources->fileUids();
    for (const QString &uid : uids) {
        const RefResourceFileEntry *entry = resources->findFile(uid);
        if (!entry)
            continue;
        const QString key = entry->updateKey();
        // Every file without key would share the empty one: none is published.
        if (key.isEmpty()) {
            LOG_RECORD(LogRecord::Failure)
                << "Project file without update key left out of the site: " << entry->publicationName();
            continue;
        }
        if (log->isKeyMet(key))
            continue;
        log->markKeyMet(key);
        if (!isUpToDate(key))
            appendGenerationObject(new FileGenerationObject(entry));
    }
}

bool SynchronizationProjectContext::publishesProjectFile(const LogSyncItem &record)
{
    const QString folder = RefResourceFileEntry::publicationSubFolderOf(RefResourceFileEntry::TYPE_FILE);
    const QStringList files = record.files();
    return !files.isEmpty() && std::all_of(files.cbegin(), files.cend(), [&folder](const QString &file) {
        return file.startsWith(folder);
    });
}

void SynchronizationProjectContext::keepPublishedFiles()
{
    LoggerSynchronization *log = logger();
    const QMap<QString, LogSyncItem> &records = log->records();
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        if (publishesProjectFile(it.value()))
            log->markKeyMet(it.key());
    }
}

void SynchronizationProjectContext::keepFilesThePagesStillLink(QStringList *obsoleteKeys)
{
    const QMap<QString, LogSyncItem> &records = logger()->records();
    const auto projectFile = [&records](const QString &key) {
        return publishesProjectFile(records.value(key));
    };
    if (std::none_of(obsoleteKeys->cbegin(), obsoleteKeys->cend(), projectFile))
        return;
    if (mProject->resourcesHandler()->lackedUids(ResourceUsageCollector::MODE_FILES).isEmpty())
        return;
    // A record does not tell which file it publishes, the index no longer
    // listing it: every published file stays.
    obsoleteKeys->erase(std::remove_if(obsoleteKeys->begin(), obsoleteKeys->end(), projectFile),
                        obsoleteKeys->end());
}

bool SynchronizationProjectContext::saveRenewedKeys()
{
    // The search indexes and the special files of the project keep their
    // update uids in the project document. Files generated or removed under
    // keys that only live in memory would be orphaned by a stop before the
    // next save: the next run would find those keys unmet, delete the files
    // and never write them again.
    // Pages saved by an earlier run leave the project marked as modified:
    // a document the file already holds is not written again.
    if (!mProject->isModified() || fileHoldsDocument(mProject))
        return true;
    QString error;
    if (mProject->saveDocument(&error))
        return true;
    setErrorMessage(error);
    return false;
}

void SynchronizationProjectContext::renewAfterPackChange()
{
    LOG_RECORD(LogRecord::Trace) << "b_md5_pack_hash_changed";
    // Fresh update uids only make every object generated again. With no
    // record, every object is: only those without a uid need one, and no
    // page document is rewritten for nothing.
    if (logger()->isEmpty()) {
        // Pages get theirs when they are saved (keyPagesWithoutUid).
        SExplorerProjectRefresher refresher(SExplorerProjectRefresher::Scope::MissingOnly);
        mProject->visitItems(&refresher);
        // The project document's own records may have got one.
        mProject->setMarkedAsModified();
        return;
    }
    SExplorerProjectRefresher refresher;
    mProject->visitItems(&refresher);
    mProject->markAllPagesModified();
}

void SynchronizationProjectContext::removeObsoleteFiles(const QStringList &keys)
{
    LoggerSynchronization *log = logger();
    const QString folder = generationFolder();
    bool emptied = false;
    for (const QString &key : keys) {
        const QStringList files = log->releasedFiles(key);
        for (const QString &file : files) {
            QString error;
            if (!GeneratedPath::check(folder, file, &error))
                LOG_RECORD(LogRecord::Failure) << error;
            else if (QFile::remove(folder + file))
                emptied = FileUtils::directoryIsEmpty(QFileInfo(folder + file).path()) || emptied;
        }
        log->removeKey(key);
    }
    // Only a removal that emptied its folder can leave empty folders: the
    // whole tree is read then alone.
    if (emptied)
        FileUtils::removeEmptyDirs(folder, true);
}

bool SynchronizationProjectContext::runGenerationObjects(ThreadWorker *worker)
{
    const int count = mGenerationObjects.size();
    if (count > 0)
        LOG_RECORD(LogRecord::Trace) << "Build site elements... " << count;
    for (int i = 0; i < count; ++i) {
        BaseGenerableObject *object = mGenerationObjects.at(i);
        const int failedBefore = mFailedOutputs.size();
        if (!object->generate(this) && mFailedOutputs.size() == failedBefore) {
            // Every failure names its files: one that does not still fails
            // the run, under what the user knows of it.
            LOG_RECORD(LogRecord::Invariant) << object->typeName() << " failed without naming a file";
            BasePage *page = object->page();
            mFailedOutputs.append(page ? contextTr("the files of the page \"%1\"").arg(page->displayName())
                                       : contextTr("other files of the site"));
        }
        if (worker && worker->isInterruptionRequested()) {
            mInterrupted = true;
            return false;
        }
        if (worker)
            worker->emitWorkingProgress(i, count);
    }
    return true;
}

void SynchronizationProjectContext::addWarning(const QString &message)
{
    mWarnings.append(message);
    LOG_RECORD(LogRecord::Failure) << "SynchronizationProjectContext warning: " << message;
}

void SynchronizationProjectContext::addWarningOnce(const QString &message)
{
    if (!mWarnings.contains(message))
        addWarning(message);
}

void SynchronizationProjectContext::leaveOutProjectFile(const QString &name, const QString &refusal)
{
    addWarningOnce(QCoreApplication::translate("SynchronizationProjectContext",
                                               "The file \"%1\" of the project was left out of the site: %2")
                       .arg(name, refusal));
}

bool SynchronizationProjectContext::connectToServer(FTPCurl &ftp, Project *project, ThreadWorker *worker)
{
    ServerSettings &server = project->projectData().publicationSettings().serverSettings();
    FTPSettings settings = server.ftpSettings();
    bool connected = ftp.initHost(settings);
    if (!connected && ftp.tlsRefused() && server.plainLogin() == ServerSettings::PlainLogin::NotAsked) {
        const bool allowed = EditorHooks::confirm(
            nullptr, contextTr("The server %1 does not accept encrypted connections (TLS).\n\n"
                               "Log in to it without encryption? The user name, the password and the "
                               "files of the site would travel in clear: anyone on the way could read "
                               "them.\n\nThe answer is kept for this server; the publication settings "
                               "can change it.")
                         .arg(server.host()));
        server.setPlainLogin(allowed ? ServerSettings::PlainLogin::Allowed
                                     : ServerSettings::PlainLogin::Refused);
        project->setMarkedAsModified();
        if (allowed) {
            settings.allowPlainLogin = true;
            connected = ftp.initHost(settings);
        }
    }
    if (connected) {
        if (ftp.usedPlainConnection())
            LOG_RECORD(LogRecord::Trace)
                << "Logged in to " << server.host() << " without encryption, as allowed.";
        return true;
    }
    if (worker && worker->isInterruptionRequested()) {
        mInterrupted = true;
        return false;
    }
    QString error = ftp.errorMessage();
    if (ftp.tlsRefused()) {
        error += QLatin1Char('\n') + contextTr("A login without encryption is not allowed for this server: "
                                               "the publication settings can allow it.");
    } else if (ftp.loginRefused()) {
        // Sent again, a refused password would only be refused again, and
        // might lock the account.
        QString reason;
        bool documentChanged = false;
        if (!server.forgetRefusedPassword(settings.password, &documentChanged, &reason))
            LOG_RECORD(LogRecord::Failure) << "The refused FTP password could not be forgotten: " << reason;
        // An older document's copy of it leaves the file at the next save,
        // the one of the closing at the latest, not to come back from it.
        if (documentChanged)
            project->setMarkedAsModified();
        error +=
            QLatin1Char('\n') + contextTr(QT_TRANSLATE_NOOP("SynchronizationProjectContext",
                                                            "The password will be asked at the next "
                                                            "publication. The user name is that of the "
                                                            "publication settings, which can change it."));
    }
    setErrorMessage(error);
    return false;
}

QStringList SynchronizationProjectContext::uploadTemporaries(const FTPCurl &ftp,
                                                             const QList<TransfertEntry> &pending)
{
    QStringList temporaries;
    QSet<QString> seen;
    for (const TransfertEntry &entry : pending) {
        const QString temporary = ftp.temporaryPathOf(entry.path);
        if (entry.kind == TransfertKind::Put && !seen.contains(temporary)) {
            seen.insert(temporary);
            temporaries << temporary;
        }
    }
    return temporaries;
}

QSet<QString> SynchronizationProjectContext::pagesListedOnServer(FTPCurl &ftp,
                                                                 const QList<TransfertEntry> &pending) const
{
    const ServerTransfertSynchroLogger &server = logger()->serverTransfertLog();
    QSet<QString> folders;
    for (const TransfertEntry &entry : pending) {
        if (entry.kind == TransfertKind::Put && PageFileLocation::isPagePath(entry.path) &&
            server.entry(entry.path).kind != TransfertKind::Put) {
            const int slash = entry.path.lastIndexOf(QLatin1Char('/'));
            folders.insert(slash < 0 ? QString() : entry.path.left(slash));
        }
    }
    QSet<QString> listed;
    for (const QString &folder : qAsConst(folders)) {
        QStringList names;
        if (!ftp.listFolder(folder, &names)) {
            // Most often a folder the server lacks: it holds none of them.
            LOG_RECORD(LogRecord::Trace) << ftp.errorMessage();
            ftp.clearError();
            continue;
        }
        const QString prefix = folder.isEmpty() ? QString() : folder + QLatin1Char('/');
        for (const QString &name : qAsConst(names))
            listed.insert(prefix + name.section(QLatin1Char('/'), -1));
    }
    return listed;
}

QList<TransfertEntry>
SynchronizationProjectContext::inPlacementOrder(const QList<TransfertEntry> &pending,
                                                const std::function<bool(const QString &)> &newOnServer)
{
    QHash<QString, TransfertEntry> puts;
    QList<TransfertEntry> removals;
    for (const TransfertEntry &entry : pending) {
        if (entry.kind == TransfertKind::Put)
            puts.insert(entry.path, entry);
        else
            removals.append(entry);
    }
    QList<TransfertEntry> ordered;
    ordered.reserve(pending.size());
    for (const QString &path : PlacementOrder::sorted(puts.keys(), newOnServer))
        ordered.append(puts.value(path));
    return ordered + removals;
}

bool SynchronizationProjectContext::runFtpPublication(Project *project, ThreadWorker *worker)
{
    if (worker)
        worker->emitWorkingTitle(contextTr("Publication in progress..."));
    FTPCurl ftp;
    if (!connectToServer(ftp, project, worker))
        return false;

    LoggerSynchronization *log = logger();
    const QString root = generationFolder();
    mSentFiles = 0;
    mRemovedFiles = 0;
    QList<TransfertEntry> pending = log->pendingTransfers();
    const ServerTransfertSynchroLogger &server = log->serverTransfertLog();
    const QSet<QString> listed = pagesListedOnServer(ftp, pending);
    // A page the log does not know as sent (published from elsewhere, the
    // logs lost, another folder) may be there all the same: the server
    // tells. Whatever else the log names may be there.
    const auto onServer = [&server, &listed](const QString &path) {
        if (PageFileLocation::isPagePath(path) && server.entry(path).kind != TransfertKind::Put)
            return listed.contains(path);
        return server.contains(path);
    };
    // What a file names goes up before it, and every upload before the
    // removals: a run that stops leaves no file of the server naming one it
    // lacks, and every page under its former name.
    pending = inPlacementOrder(pending, [&onServer](const QString &path) { return !onServer(path); });
    const int count = pending.size();
    // The step of the first new file missing locally: what may name it stays
    // pending, and so does every file replacing one of the server.
    std::optional<PlacementOrder::Step> missingStep;
    QStringList missing;
    QStringList notRemoved;
    QString error;
    const QStringList temporaries = uploadTemporaries(ftp, pending);
    if (!log->recordUploadTemporaries(temporaries, &error)) {
        setErrorMessage(error);
        return false;
    }
    for (int i = 0; i < count; ++i) {
        const TransfertEntry &entry = pending.at(i);
        const QString localPath = root + entry.path;
        if (entry.kind == TransfertKind::Put) {
            const bool replacing = onServer(entry.path);
            const PlacementOrder::Step step = PlacementOrder::stepOf(entry.path, !replacing);
            if (missingStep && (replacing || PlacementOrder::mayName(step, *missingStep))) {
                // Stays pending: it may name the new file the server lacks.
            } else if (!QFileInfo(localPath).isFile()) {
                // Stays pending: the next run sends it once it exists again.
                LOG_RECORD(LogRecord::Failure) << "putFile src " << localPath << " cant be opened !";
                missing.append(entry.path);
                if (!replacing && !missingStep)
                    missingStep = step;
            } else if (!ftp.putFile(localPath, entry.path, true)) {
                // Stops at once: what follows may name the file.
                if (worker && worker->isInterruptionRequested()) {
                    mInterrupted = true;
                    return false;
                }
                if (!log->saveTransferLogs(&error))
                    LOG_RECORD(LogRecord::Failure) << error;
                setErrorMessage(ftp.errorMessage());
                return false;
            } else {
                log->markTransferDone(entry.path);
                ++mSentFiles;
            }
        } else if (entry.kind == TransfertKind::Remove) {
            // The leftover of an upload cut short was no file of the site.
            const bool siteFile = !FileUtils::isPartialWriteName(entry.path.section(QLatin1Char('/'), -1));
            if (siteFile && !missing.isEmpty()) {
                // A file not sent keeps its former version: the former files
                // stay pending with it.
            } else if (ftp.removeResource(entry.path) || ftp.lastResponseCode() == 550) {
                // A file the server does not have (550) is as good as removed.
                log->markTransferDone(entry.path);
                if (siteFile)
                    ++mRemovedFiles;
            } else {
                notRemoved.append(entry.path + QStringLiteral(": ") + ftp.errorMessage());
                if (!log->saveTransferLogs(&error))
                    LOG_RECORD(LogRecord::Failure) << error;
            }
            ftp.clearError();
        }
        if (worker && worker->isInterruptionRequested()) {
            mInterrupted = true;
            return false;
        }
        if (worker)
            worker->emitWorkingProgress(i, count);
    }
    // Every upload of the run is over: none left a file under its temporary name.
    log->forgetUploadTemporaries(temporaries);
    if (!log->saveTransferLogs(&error)) {
        setErrorMessage(error);
        return false;
    }
    QStringList problems;
    if (!missing.isEmpty()) {
        problems << contextTr("These files of the site are missing and were not sent; the next run tries "
                              "again:\n%1")
                        .arg(missing.join(QLatin1Char('\n')));
    }
    if (!notRemoved.isEmpty()) {
        problems << contextTr(
                        "These files could not be removed from the server; the next run tries again:\n%1")
                        .arg(notRemoved.join(QLatin1Char('\n')));
    }
    if (problems.isEmpty())
        return true;
    setErrorMessage(problems.join(QLatin1Char('\n')));
    return false;
}
