// The child process of tst_crashsafepublication: one step of a publication
// loop as a user runs it (open the project, change one thing, save, publish
// as the tool bar does, close), killed at a chosen point.
//
// crash_publication_child <application name> <project folder> <edit> <crash point> local <folder>
// crash_publication_child <application name> <project folder> <edit> <crash point> ftp <port> <remote>
//
// edit: the number of the change made before publishing; -1 changes nothing.
// crash point: "none"; "after-run" (the run ends, the program dies before it
// closes the project); "log-commit" (between the writes of the two change
// logs); "index-write" (when a site search index file is put in place);
// "project-save" (when the run puts the project document in place).
// A crash point starting with "rebuild" makes the step a rebuild of the
// whole site as the File menu runs it, instead of the publication:
// "rebuild" (not killed), "rebuild-record" (when the rebuild puts in place
// the change log that records the former site), "rebuild-site" (when it
// removes the first file of the local site), "rebuild-log" (when it removes
// the first change log of the publication).
// The points in the middle of a write are taken where the write renames its
// finished file into place, those of a removal where the file is unlinked:
// this program replaces rename() and unlink(), so no hook of any kind exists
// in the application itself.
//
// Exit status: 0 when the run succeeded, 1 when it failed (the reason on
// standard error), 2 for bad arguments; killed by SIGKILL at a crash point.

#include "DatasMultiPart/PageData.h"
#include "FtpTestServer.h"
#include "PersistentMemoryPasswordStore.h"
#include "Project/Page.h"
#include "Project/Project.h"
#include "Project/ProjectCommands.h"
#include "Project/ProjectData.h"
#include "ProjectTestHelpers.h"
#include "Registry/ClassRegistry.h"
#include "ResourceHandlers/StaticResources/StaticWebResourcesHandler.h"
#include "UserApplicationSettings.h"
#include "WebSynchronization/Logger/LoggerSynchronization.h"
#include "WebSynchronization/ProjectPublicationSettings.h"
#include "WebSynchronization/WebSynchroWorker.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <QStandardPaths>
#include <QTextStream>

#include <cstdio>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace {

QString gCrashPoint;
// Set when the run starts: the save before it is no crash point.
bool gArmed = false;
// The folders of the local site and of the publication's change logs.
QString gSiteFolder;
QString gLogFolder;
// The change logs put in place so far: the second of the two is where the
// commits are split, whichever order the run writes them in.
QSet<QString> gLogsWritten;

void crashAt(const char *target)
{
    if (!gArmed)
        return;
    const QString name = QFileInfo(QFile::decodeName(target)).fileName();
    const QSet<QString> changeLogs{LoggerSynchronization::loggerFileName(),
                                   LoggerSynchronization::syncTransfertFileName()};
    const bool logCommit = gCrashPoint == QLatin1String("log-commit") && changeLogs.contains(name) &&
                           gLogsWritten.contains(changeLogs - QSet<QString>{name});
    if (changeLogs.contains(name))
        gLogsWritten.insert(name);
    const bool indexWrite =
        gCrashPoint == QLatin1String("index-write") && name.startsWith(QLatin1String("trvoSearchFullText_"));
    const bool projectSave =
        gCrashPoint == QLatin1String("project-save") && name == Project::projectFileName();
    const bool rebuildRecord =
        gCrashPoint == QLatin1String("rebuild-record") && name == LoggerSynchronization::loggerFileName();
    if (logCommit || indexWrite || projectSave || rebuildRecord)
        ::kill(::getpid(), SIGKILL);
}

void crashAtRemoval(const char *target)
{
    if (!gArmed)
        return;
    const QString path = QFile::decodeName(target);
    const QSet<QString> changeLogs{LoggerSynchronization::loggerFileName(),
                                   LoggerSynchronization::syncTransfertFileName()};
    const bool site = gCrashPoint == QLatin1String("rebuild-site") && !gSiteFolder.isEmpty() &&
                      path.startsWith(gSiteFolder);
    const bool log = gCrashPoint == QLatin1String("rebuild-log") &&
                     QFileInfo(path).path() + QLatin1Char('/') == gLogFolder &&
                     changeLogs.contains(QFileInfo(path).fileName());
    if (site || log)
        ::kill(::getpid(), SIGKILL);
}

// Changes one page as its settings dialog does: the meta title in every
// language, and every fourth change its file name too (its former files
// then go from the site).
void editPage(Project *project, int edit)
{
    const QList<Page *> pages = project->pages();
    Page *page = pages.at(edit % pages.size());
    auto *document = static_cast<PageData *>(page->pageData());
    const QStringList langs = project->projectData().langSettings().activeLanguageCodes();
    for (const QString &lang : langs) {
        document->properties().metaTitle().setPlainText(lang,
                                                        QStringLiteral("Title %1 %2").arg(edit).arg(lang));
        page->markFullTextLanguage(lang);
    }
    if (edit % 4 == 3)
        document->properties().setCustomPageName(QStringLiteral("renamed-%1").arg(edit));
    project->projectData().renewSitemapSyncKey();
    page->setModified();
    project->setMarkedAsModified();
}

int fail(const QString &message)
{
    QTextStream(stderr) << message << '\n';
    return 1;
}

} // namespace

// Every rename and every removal of a file of the process pass here, Qt's
// own included.
extern "C" int rename(const char *from, const char *to) noexcept
{
    crashAt(to);
    return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
}

extern "C" int unlink(const char *path) noexcept
{
    crashAtRemoval(path);
    return ::unlinkat(AT_FDCWD, path, 0);
}

int main(int argc, char *argv[])
{
    // As a test's main prepares it, with the user files in the home folder
    // the test gives: a killed child leaves nothing behind elsewhere.
    PersistentMemoryPasswordStore passwords;
    PasswordStore::setCurrent(&passwords);
    UserApplicationSettings::setSettingsFolder(QFile::decodeName(qgetenv("HOME")) +
                                               QStringLiteral("/config"));
    QLocale::setDefault(QLocale::c());
    QStandardPaths::setTestModeEnabled(true);
    registerPersistentClasses();
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 7 && args.size() != 8)
        return 2;
    QCoreApplication::setApplicationName(args.at(1));
    const QString folder = args.at(2);
    const int edit = args.at(3).toInt();
    gCrashPoint = args.at(4);
    const bool ftp = args.at(5) == QLatin1String("ftp");

    QString error;
    std::unique_ptr<Project> project = loadProject(folder, &error);
    if (!project)
        return fail(error);
    project->staticResourcesHandler()->computeSignaturePacks();
    emit project->loaded();
    ProjectPublicationSettings &publication = project->projectData().publicationSettings();
    if (ftp) {
        publication.setTypePublication(1);
        ServerSettings &server = publication.serverSettings();
        server.setHost(QStringLiteral("127.0.0.1"));
        server.setPort(args.at(6).toInt());
        server.setUser(FtpTestServer::user());
        server.setRemoteFolder(args.value(7));
        // The loopback test server speaks without TLS.
        server.setPlainLogin(ServerSettings::PlainLogin::Allowed);
        server.setPendingPassword(FtpTestServer::password());
        if (!server.writePendingPassword(&error))
            return fail(error);
    } else {
        publication.setTypePublication(2);
        publication.localSettings().setLocalFolder(args.at(6));
        gSiteFolder = project->generationFolderPath(Project::GENERATION_LOCAL);
    }
    gLogFolder = project->generationFolderPath(Project::GENERATION_FTP);

    if (edit >= 0) {
        editPage(project.get(), edit);
        if (!project->save(&error))
            return fail(error);
    }
    if (gCrashPoint.startsWith(QLatin1String("rebuild"))) {
        gArmed = true;
        ProjectCommands::forceRebuildWebsite(project.get());
        gArmed = false;
        return project->close(&error) ? 0 : fail(error);
    }
    InfoProcessingWebSynchro infos;
    infos.generationType = ftp ? 2 : 3;
    QVariantMap map = WebSynchroJob::jobMap(infos, project.get(), nullptr);
    gArmed = true;
    webSynchroWorker(map, nullptr);
    if (!map.value(QStringLiteral("success")).toBool())
        return fail(map.value(QStringLiteral("error_message")).toString());
    if (gCrashPoint == QLatin1String("after-run"))
        ::kill(::getpid(), SIGKILL);
    if (!project->close(&error))
        return fail(error);
    return 0;
}
