/*
 * Checks the source folder, sets up an in-memory project with its screen formats, then opens and
 * reads the page files one after the other. The order matters: the check settles the source folder
 * on which the project reader and the page loop both build their paths. A failed check ends the
 * job with an error message, whereas a page that cannot be opened is only logged. The worker is
 * optional; it brings the stop request and receives the progress.
 */
#include "MigrationMosslatMainProcess.h"

#include "LogRecord.h"
#include "MosslatProjectReader.h"
#include "Project/CheckingTrvoProjectManager.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/ProjectFolderCheckStatus.h"
#include "ThreadWorker.h"
#include "pages/MapPageMosslat.h"

#include <QDir>
#include <QFileInfo>

// The closing slash is needed: processPages puts the file name straight behind it.
const QString MigrationMosslatMainProcess::PAGES_FOLDER = QStringLiteral("elements/pages/");
const QString MigrationMosslatMainProcess::SUB_PAGES_FOLDER = QStringLiteral("elements/sub_pages/");

MigrationMosslatMainProcess::MigrationMosslatMainProcess(QObject *parent) : QObject(parent) {}

// Defined here, where MosslatProjectReader is a complete type, because the unique_ptr member must
// be able to delete it.
MigrationMosslatMainProcess::~MigrationMosslatMainProcess() = default;

bool MigrationMosslatMainProcess::processFolder()
{
    mSourceFolder = mInfo.sourceFolder;
    mTargetFolder = mInfo.targetFolder;
    if (!checkSourceFolder())
        return false;
    LOG_RECORD(LogRecord::Trace) << "processFolder " << mSourceFolder << "  " << mTargetFolder;
    createProject();
    processPages();
    return true;
}

bool MigrationMosslatMainProcess::checkSourceFolder()
{
    ProjectFolderCheckStatus status(mSourceFolder);
    if (!CheckingTrvoProjectManager::checkMosslatProjectFolder(status)) {
        setError(status.errorMessage());
        return false;
    }
    // From here on the folder settled by the check counts, not the one given in the infos.
    mSourceFolder = status.projectFolder();
    return true;
}

void MigrationMosslatMainProcess::setError(const QString &message)
{
    mErrorMessage = message;
    LOG_RECORD(LogRecord::Failure) << message;
}

void MigrationMosslatMainProcess::createProject()
{
    // In memory only: no folder, lock or file is made for it.
    mProject = new Project(this, mTargetFolder);
    // Holds only until read() below replaces it with the formats taken from the project file.
    mProject->projectData().respScreenSettings().mix().setFormats({QStringLiteral("lg")});
    mProjectReader = std::make_unique<MosslatProjectReader>(mProject);
    mProjectReader->read(mSourceFolder);
}

bool MigrationMosslatMainProcess::processPages()
{
    // Paths relative to the source folder, such as "elements/pages/a.xml"; both folders are listed
    // before any page is read, so that the progress total is known from the start.
    QStringList pages;
    for (const QString &folder : {PAGES_FOLDER, SUB_PAGES_FOLDER}) {
        // Pipes and devices too: the reader refuses them by name.
        for (const QString &fileName :
             QDir(mSourceFolder + folder)
                 .entryList({QStringLiteral("*.xml")}, QDir::Files | QDir::System, QDir::Unsorted))
            pages << folder + fileName;
    }
    for (int i = 0; i < pages.size(); ++i) {
        // Asked before a page is opened; a stop leaves the remaining pages unread, and the method
        // still returns true.
        if (mWorker && mWorker->isInterruptionRequested()) {
            LOG_RECORD(LogRecord::Trace) << "Mosslat reading stopped by the user";
            break;
        }
        // A new page object for each file, so nothing read from one page carries over to the next.
        MapPageMosslat page;
        page.setWorker(mWorker);
        QString error;
        // A refused file is left out; the others are read all the same.
        if (page.xml().openInFolder(mSourceFolder, pages.at(i), &error))
            page.read(QFileInfo(pages.at(i)).fileName());
        else
            LOG_RECORD(LogRecord::Failure) << "Mosslat page not read: " << error;
        // Refused pages count too, so three files give 1, 2 and 3 of 3 even when the second one
        // fails.
        if (mWorker)
            mWorker->emitWorkingProgress(i + 1, pages.size());
    }
    return true;
}
