/*
 * Builds the welcome window and carries the user's choice through to an open project. The
 * constructor stacks a top band, a middle part and a bottom row; their builders create the widgets
 * that refreshPanelListingProjects later shows, hides or resizes, so they must run first. A recent
 * project, a picked folder or a new project goes straight to openProjectDir, which classifies the
 * folder, migrates a ZQ4 site when needed and hands the result to ProjectProxyGlobal. An archive
 * is first unpacked and, for a project of this program, moved to a lasting place. The recent
 * projects come from UserApplicationSettings, and mNoticePending holds accept() back while the
 * start-up notice is due.
 */
#include "ProjectManagerDialog.h"

#include "ApplicationUtils.h"
#include "Button.h"
#include "Controls/ImageDisplayWidget.h"
#include "CoreApplicationUtils.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "FilePickerDialog.h"
#include "FileUtils.h"
#include "GeneralGui/EditorUiStyle.h"
#include "GeneralGui/GlobalMessageWarningDialog.h"
#include "ImageProcessor/ImageFileType.h"
#include "ImportExport/ImportExtractionFolder.h"
#include "ImportExport/ProjectImportExport.h"
#include "LocalisationTools.h"
#include "LogRecord.h"
#include "MIGRATION_PROJETCS/Mosslat/MigrationMosslagWorkerDialog.h"
#include "MIGRATION_PROJETCS/ZQ4/MigrationZq4SettingsDialog.h"
#include "MIGRATION_PROJETCS/ZQ4/MigrationZq4WorkerDialog.h"
#include "MessageBoxKalve.h"
#include "Project/AppSettings.h"
#include "Project/CheckingTrvoProjectManager.h"
#include "Project/ProjectFolderCheckStatus.h"
#include "Project/ProjectProxyGlobal.h"
#include "ProjectGui/ChooseProjectModeDialog.h"
#include "Registry/GlobalConstants.h"
#include "SettingsProject/TrVoAppPreferencesDialog.h"
#include "StringUtils.h"
#include "UserApplicationSettings.h"
#include "ViewButtonBox.h"
#include "WelcomeDialog/ListProjectWidget.h"
#include "WelcomeDialog/MigrationPellion1Dialog.h"
#include "WelcomeDialog/NewProjectDialog.h"
#include "WelcomeDialog/WidgetWelcomeMiddle.h"
#include "WorkingProjectFolderHelper.h"

#include <QCursor>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString WELCOME_LOGO_PATH = QStringLiteral(":/welcome_dialog/tvo_logo.png");
// Width of the recent list and of the top button grid.
const int WELCOME_LIST_WIDTH = 510;

// Changes only the Window role on a copy of the widget's palette. The auto-fill flag is needed as
// well: a plain child QWidget does not paint its own background without it, and the colour would
// not show.
void setWelcomeBackground(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Common look of the buttons in the top band and beside the recent list; only the icon differs
// between them.
ButtonStyle welcomeButtonStyle(const QString &iconPath)
{
    QColor background(QStringLiteral("#0b868f"));
    // An alpha of 0 makes this colour fully transparent, so the band or panel behind the button
    // shows through.
    background.setAlpha(0);
    ButtonStyle style(background, QColor(QStringLiteral("#787679")), QColor(QStringLiteral("#a3cfd2")),
                      EditorUiStyle::color(16));
    style.textPixelSize = 18;
    style.horizontalPadding = 16;
    style.setPadding(8);
    style.borderRadius = 5;
    // Hovered and pressed states keep a 1px border and only make it transparent. Removing the
    // border there would change the button's box and make its content shift under the mouse.
    style.styleSheet = QStringLiteral("QAbstractButton {border:1px solid #ffffff;}QAbstractButton:hover "
                                      "{border:1px solid transparent;}QAbstractButton:pressed {border:1px "
                                      "solid transparent;}");
    style.setIconPath(iconPath);
    return style;
}

} // namespace

// The order matters: the three builders create mRecentList, mRecentPanel, mLogoView and
// mButtonBox, which the connections and refreshPanelListingProjects then use without a null check.
ProjectManagerDialog::ProjectManagerDialog(QWidget *parent) : WindowSwitcherDialog(parent)
{
    setWindowTitle(CoreApplicationUtils::applicationName());
    setWelcomeBackground(this, EditorUiStyle::color(13));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setMinimumSize(700, 600);

    layout->addWidget(buildTopBand());
    // The stretch of 1 gives the middle part all the extra height when the window grows; the top
    // and bottom bands have fixed heights.
    layout->addWidget(buildMiddle(), 1);
    layout->addWidget(buildBottom());

    connect(mRecentList, &ListWithRemovableItemWidget::listItemsChanged, this,
            &ProjectManagerDialog::refreshPanelListingProjects);
    mRecentList->fillFromRecentProjects();
    connect(mRecentList, &ListWithRemovableItemWidget::itemSelected, this, &ProjectManagerDialog::accept);
    if (const UserApplicationSettings *settings = UserApplicationSettings::settings())
        mRecentList->selectItemByPath(settings->lastOpenedProject());

    // Called explicitly so that the panel, the OK button and the logo size match the settings at
    // first show, whether or not filling the list emitted listItemsChanged.
    refreshPanelListingProjects();

    const AppSettings *appSettings = AppSettings::instance();
    if (appSettings && appSettings->displayWarningMessage()) {
        // Set before the timer starts, so that accept() already refuses to open a project during
        // the 300 ms before the notice appears. Passing this as the timer's context drops the call
        // if the dialog is destroyed first.
        mNoticePending = true;
        QTimer::singleShot(300, this, &ProjectManagerDialog::delayedWarningMessage);
    }
}

// The working folder is brought up to date and checked for access before the settings are read.
// The automatic reopening is tried only when the settings exist, the project dialog is switched
// off and at least one project is listed; otherwise the dialog runs directly.
void ProjectManagerDialog::openProjectmanagerIfNeeded(QWidget *parent)
{
    WorkingProjectFolderHelper::updatePathProjectAccordingRegistry();
    WorkingProjectFolderHelper::checkWorkingFolderAndChangeIfNoAccess(parent);

    const AppSettings *appSettings = AppSettings::instance();
    const UserApplicationSettings *settings = UserApplicationSettings::settings();
    if (appSettings && !appSettings->openProjectsDialog() && settings &&
        !settings->listOpenedProjects().isEmpty()) {
        QString path = settings->lastOpenedProject();
        if (!QFileInfo(path).isDir()) {
            // Cleared so that an empty path after the loop means no listed folder exists.
            // Otherwise the first existing one in list order is taken: with the last project
            // deleted and a list of A (deleted), B and C (both present), B is opened.
            path.clear();
            for (const QString &candidate : settings->listOpenedProjects()) {
                if (QFileInfo(candidate).isDir()) {
                    path = candidate;
                    break;
                }
            }
        }
        // The user expected a project to open by itself: a refusal is
        // explained before the project manager is shown in its place.
        QString refusal;
        if (path.isEmpty()) {
            LOG_RECORD(LogRecord::Failure) << settings->lastOpenedProject() << " invalid project folder !";
            refusal = tr("The project folder %1 no longer exists.")
                          .arg(QDir::toNativeSeparators(settings->lastOpenedProject()));
        } else {
            QString error;
            // Success is the one way out that does not show the dialog. On failure the error text
            // is kept for the warning below, and the function goes on to the project manager.
            if (ProjectProxyGlobal::instance()->openProject(parent, InfoProcessingProjectInit(), path,
                                                            &error))
                return;
            refusal =
                tr("The project %1 could not be reopened:\n%2").arg(QDir::toNativeSeparators(path), error);
        }
        MessageBoxKalve::warning(parent, QString(), refusal);
    }

    // Emitted before the dialog is built, so that listeners are told ahead of the modal window.
    if (GuiEditorSignalConnector *connector = GuiEditorSignalConnector::instance())
        emit connector->importantDialogAboutToRaise();
    ProjectManagerDialog dialog(parent);
    dialog.execFromContructor();
}

// The checks run in order on the same status object and stop at the first that succeeds, so a
// folder that would satisfy several is classed by the earliest. The result is copied out even when
// nothing matched, which lets callers read the error message. A caller that needs the kind must
// look at the status, as false also stands for a valid Mosslat project.
bool ProjectManagerDialog::detectProjectKind(const QString &folder, ProjectFolderCheckStatus &status)
{
    ProjectFolderCheckStatus check(folder);
    bool recognised = false;
    if (CheckingTrvoProjectManager::checkProjectFolder(check))
        recognised = true;
    else if (CheckingTrvoProjectManager::checkMosslatProjectFolder(check))
        recognised = false;
    else
        recognised = CheckingTrvoProjectManager::checkZq4ProjectFolder(check);
    status = check;
    return recognised;
}

// The time is written with underscores because a colon is not allowed in Windows file names, and
// its milliseconds keep two migrations of the same project apart. For "Site" on 5 March 2024 at
// 14:07:09.123 the last folder is "Site migration (05_03_2024 14_07_09 123)/".
QString ProjectManagerDialog::migrationFolder(const QString &projectName, const QDateTime &when)
{
    // Both at once: a "%2" in the folder's name stays as it is.
    return AppSettings::defaultProjectsFolder() +
           QStringLiteral("%1 migration (%2)")
               .arg(projectName, when.toString(QStringLiteral("dd_MM_yyyy hh_mm_ss zzz"))) +
           QLatin1Char('/');
}

// At most one trailing slash is dropped before the split. "/home/a/Site/" becomes "/home/a/Site",
// whose last slash is at index 7, giving the name "Site" and the parent "/home/a/". An empty path,
// "/" or a bare "Site" has no slash left and returns false, with parent cleared and name left as
// the caller had it.
bool ProjectManagerDialog::splitProjectPath(const QString &path, QString &name, QString &parent)
{
    QString rest = path;
    if (rest.endsWith(QLatin1Char('/')))
        rest.chop(1);
    parent.clear();
    const int slash = rest.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return false;
    name = rest.mid(slash + 1);
    parent = rest.left(slash + 1);
    return true;
}

namespace {

// Holds the replaceable clock in a function-local static, created at first use. It is returned by
// reference so that setClock writes the same object that now() reads.
std::function<QDateTime()> &migrationClock()
{
    static std::function<QDateTime()> clock;
    return clock;
}

} // namespace

void ProjectManagerDialog::setClock(const std::function<QDateTime()> &clock)
{
    migrationClock() = clock;
}

QDateTime ProjectManagerDialog::now()
{
    // An empty std::function tests false, which selects the system clock; calling it without this
    // test would throw.
    return migrationClock() ? migrationClock()() : QDateTime::currentDateTime();
}

bool ProjectManagerDialog::hasRecentProjects()
{
    const UserApplicationSettings *settings = UserApplicationSettings::settings();
    return settings && !settings->listOpenedProjects().isEmpty();
}

QString ProjectManagerDialog::selectedProjectPath() const
{
    return mRecentList->currentPath();
}

QPushButton *ProjectManagerDialog::okButton() const
{
    return mButtonBox->button(QDialogButtonBox::Ok);
}

// The kind is read from the status and not from detectProjectKind's return value, which cannot
// tell a ZQ4 site from a project of this program. Each branch that goes on must leave in
// folderToOpen the folder to load, which for a migrated site is the new project and not the folder
// passed in.
void ProjectManagerDialog::openProjectDir(const QString &folder, const InfoProcessingProjectInit &options)
{
    ProjectFolderCheckStatus status;
    detectProjectKind(folder, status);
    QString folderToOpen;
    if (status.isValid() && status.projectKind() == GlobalConstants::PROJECT_KIND_TRVO) {
        folderToOpen = status.projectFolder();
    } else if (status.isValid() && status.projectKind() == GlobalConstants::PROJECT_KIND_QUOR) {
        if (ApplicationUtils::detectIsTamlo()) {
            LOG_RECORD(LogRecord::Trace) << "projet Mosslat detected ! " << status.projectFolder()
                                         << "  is_folder=" << status.folderExists();
            launchMosslatMigration(this,
                                   {status.projectFolder(), migrationFolder(status.projectName(), now())});
        }
        warn(tr("the project is a QUOR project, not yet compatible !"));
        return;
    } else if (status.isValid() && status.projectKind() == GlobalConstants::PROJECT_KIND_ZQ4) {
        LOG_RECORD(LogRecord::Trace) << "projet ZQ4 detected ! " << status.projectFolder()
                                     << "  is_folder=" << status.folderExists();
        // An empty result means that the user gave up or that migrateZq4Site has already shown the
        // failure, so nothing more is said here and the dialog stays open.
        folderToOpen = migrateZq4Site(status);
        if (folderToOpen.isEmpty())
            return;
    } else if (FileUtils::directoryIsEmpty(QDir::cleanPath(folder))) {
        // The loading creates the new project's files in it.
        folderToOpen = QDir::cleanPath(folder) + QLatin1Char('/');
    } else {
        // Reached when no check accepted the folder and it is not empty either; the status then
        // supplies the reason shown.
        warn(tr("the project is not valid ! %1").arg(status.errorMessage()));
        return;
    }

    QString error;
    if (ProjectProxyGlobal::instance()->openProject(this, options, folderToOpen, &error)) {
        // The base class is called on purpose: this class's own accept() would read the selection
        // of the recent list and start openProjectDir again instead of closing the dialog.
        WindowSwitcherDialog::accept();
        return;
    }
    warn(error);
}

// Does not close the dialog itself: openProjectDir does so once the project is open. It is also
// the slot for itemSelected of the recent list. With no current item the path is empty and the
// dialog simply stays open.
void ProjectManagerDialog::accept()
{
    if (mNoticePending)
        return;
    const QString path = selectedProjectPath();
    if (!path.isEmpty())
        openProjectDir(path, InfoProcessingProjectInit());
}

void ProjectManagerDialog::createNewProject()
{
    // A new project imposes its layout type, 0 unless the mode dialog below gives another; the
    // other ways of opening pass default options.
    InfoProcessingProjectInit options;
    options.forceTypeLayout = true;
    options.typeLayout = 0;
    if (ApplicationUtils::detectIsTamlo()) {
        // Asked before the folder is created, so that cancelling this choice leaves no new folder
        // on the disk.
        ChooseProjectModeDialog mode(this);
        if (mode.exec() != QDialog::Accepted)
            return;
        options.typeLayout = mode.selectedTypeLayout();
    }
    NewProjectDialog dialog(this);
    // The folder is either empty, which openProjectDir accepts as a new project, or a copy of a
    // demo project, which goes through the same checks as a folder picked by hand.
    if (dialog.exec() == QDialog::Accepted)
        openProjectDir(dialog.projectPath(), options);
}

void ProjectManagerDialog::openMenuActionOnProject()
{
    QMenu menu(this);
    menu.addAction(tr("Open project TrVO archive") +
                       QStringLiteral(" ( *.%1)").arg(ProjectImportExport::archiveExtension()),
                   this, &ProjectManagerDialog::getProjectArchiveToOpen);
    menu.addAction(tr("Open project TrVO folder"), this, &ProjectManagerDialog::getProjectFolderToOpen);
    menu.addSeparator();
    menu.addAction(tr("Import project from Older Zq4"), this, &ProjectManagerDialog::importFromOlderVersion);
    // sender() gives the clicked button when this slot runs from its signal, and the menu opens
    // under its lower left corner. Called directly there is no sender, and the menu opens at the
    // mouse pointer.
    const auto *button = qobject_cast<const QWidget *>(sender());
    menu.exec(button ? button->mapToGlobal(button->rect().bottomLeft()) : QCursor::pos());
}

// Starts the pickers in the folder that contains the last opened project, so that its neighbours
// are at hand. The documents folder is used when there is no such project or its path does not end
// with "/".
QString ProjectManagerDialog::fileDialogStartFolder() const
{
    const UserApplicationSettings *settings = UserApplicationSettings::settings();
    const QString last = settings ? settings->lastOpenedProject() : QString();
    if (last.isEmpty() || !last.endsWith(QLatin1Char('/')))
        return ApplicationUtils::pathDocuments();
    // Searching back from size - 2 skips the trailing slash. "/home/a/Site/" has 13 characters, so
    // the search starts at index 11, finds the slash at 7 and returns "/home/a".
    return last.left(last.lastIndexOf(QLatin1Char('/'), last.size() - 2));
}

void ProjectManagerDialog::getProjectFolderToOpen()
{
    const QString folder = FilePickerDialog::getExistingDirectory(this, fileDialogStartFolder());
    // The slash is added because project folder paths are handled here with a trailing "/"; an
    // empty answer is dropped first, or it would turn into the root folder "/".
    if (!folder.isEmpty())
        openProjectDir(folder + QLatin1Char('/'), InfoProcessingProjectInit());
}

void ProjectManagerDialog::getProjectArchiveToOpen()
{
    const QString pattern = QStringLiteral("*.") + ProjectImportExport::archiveExtension();
    // The picker's answer is passed on untested: openCompressedArchive returns at once for an
    // empty path.
    openCompressedArchive(FilePickerDialog::getOpenFileName(this, fileDialogStartFolder(),
                                                            tr("Archive Trevandi file (%1)").arg(pattern)));
}

// The steps are: unpack beside the archive, find the project inside, classify it, then move it out
// or open it in place. Until the final call a failure ends in refuseArchive, and an empty error
// text means that the user stopped, which is not reported.
void ProjectManagerDialog::openCompressedArchive(const QString &archivePath)
{
    if (archivePath.isEmpty())
        return;
    const QFileInfo archive(archivePath);
    // Done before this import makes its own extraction folder, so that the cleaning cannot touch
    // it.
    ImportExtractionFolder::removeLeftovers(archive.absolutePath());
    // The extraction of any other kind of project than this program's is
    // only read, from there.
    const ImportExtractionFolder extraction(archive.absolutePath());
    if (!extraction.isValid()) {
        refuseArchive(archivePath, extraction.errorString());
        return;
    }
    const QString extractionFolder = extraction.path() + QLatin1Char('/');
    QString created;
    QString error;
    if (!ProjectImportExport::importProjectArchive(this, archivePath, extractionFolder, &created, &error,
                                                   archive.completeBaseName())) {
        // The user stopped it: what it wrote goes with the extraction folder.
        if (error.isEmpty())
            return;
        LOG_RECORD(LogRecord::Failure) << "cant unzip archive " << archivePath << " " << error;
        refuseArchive(archivePath, error);
        return;
    }
    // created is the folder name reported by the import, inside the extraction folder. If the
    // project is not recognised there, the same name is tried one level deeper: for "Site", first
    // ".../Site/", then ".../Site/Site/".
    QString folder = extractionFolder + created + QLatin1Char('/');
    ProjectFolderCheckStatus status;
    // An archive whose entries start with a folder of the project's name.
    if (!detectProjectKind(folder, status)) {
        folder += created + QLatin1Char('/');
        detectProjectKind(folder, status);
    }
    // Nothing is opened from the extraction folder, which goes with this call.
    if (!status.isValid()) {
        refuseArchive(archivePath, tr("It holds no project."));
        return;
    }
    // A project of this program is opened from beside the archive; any
    // other goes on from the extracted folder.
    if (status.projectKind() == GlobalConstants::PROJECT_KIND_TRVO &&
        !placeImportedProject(archive, &folder, &error)) {
        if (!error.isEmpty())
            refuseArchive(archivePath, error);
        return;
    }
    // Runs while the extraction object is still alive, which a ZQ4 site needs: its migration reads
    // the extracted files. For a project of this program, folder already names the place it was
    // moved to.
    openProjectDir(folder, InfoProcessingProjectInit());
}

// Tries the archive's own folder first, where a rename is normally enough since the extraction
// lies on the same disk. Returns false with a text in error for a failure, and with an empty error
// when the user declined, which the caller leaves unreported.
bool ProjectManagerDialog::placeImportedProject(const QFileInfo &archive, QString *folder, QString *error)
{
    const QString beside = archive.absolutePath();
    if (moveProjectInto(beside, archive.completeBaseName(), folder, error))
        return true;
    const QString working = WorkingProjectFolderHelper::getCustomFolder(false);
    // Compared as cleaned paths, so that a trailing slash does not make the same folder look
    // different. When both are the same, a second try would meet the same obstacle, and the first
    // error is returned as it is.
    if (QDir::cleanPath(working) == QDir::cleanPath(beside))
        return false;
    // The question opens with the reason the first attempt failed, so the user knows why another
    // folder is offered.
    const QString offer = tr("%1\nImport the project into the working folder %2?")
                              .arg(*error, QDir::toNativeSeparators(working));
    if (MessageBoxKalve::question(this, QString(), offer) != QMessageBox::Yes) {
        error->clear();
        return false;
    }
    return moveProjectInto(working, archive.completeBaseName(), folder, error);
}

// Leaves *folder unchanged on failure, which lets placeImportedProject try again from the same
// extracted folder with another parent.
bool ProjectManagerDialog::moveProjectInto(const QString &parent, const QString &name, QString *folder,
                                           QString *error)
{
    // The names already in parent are passed so that the result differs from them: "Site" is kept
    // when free, otherwise it gets a number in the form "Site (n)".
    const QString free = StringUtils::findNoExistantName(ProjectImportExport::listSubfolderNames(parent),
                                                         name, QStringLiteral(" (%1)"));
    const QString target = parent + QLatin1Char('/') + free;
    const QString source = QDir::cleanPath(*folder);
    QString reason;
    // A new folder, never one that is there already, nor a file's name.
    const bool fresh = !free.isEmpty() && !QFileInfo::exists(target) && QDir().mkpath(parent);
    // A rename is tried first, as it moves the whole tree at once; the copy runs only if it fails,
    // for instance across disks. The fresh test guards this step and the removal after it: a
    // target that existed beforehand is neither written to nor deleted.
    if (fresh && (QDir().rename(source, target) || FileUtils::copyDir(source, target, true, &reason))) {
        *folder = target + QLatin1Char('/');
        return true;
    }
    // What a copy cut short wrote; the extracted folder goes with its import.
    if (fresh && QFileInfo(target).isDir())
        QDir(target).removeRecursively();
    *error = tr("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(target + QLatin1Char('/')));
    // Only a failed copy can fill reason; when the target was refused or its parent could not be
    // made, the general sentence stands alone.
    if (!reason.isEmpty())
        *error += QLatin1Char('\n') + reason;
    return false;
}

void ProjectManagerDialog::refuseArchive(const QString &archivePath, const QString &error)
{
    warn(tr("The archive %1 could not be imported:\n%2").arg(QDir::toNativeSeparators(archivePath), error));
}

QString ProjectManagerDialog::migrateZq4Site(const ProjectFolderCheckStatus &status)
{
    InfoMigrationZq4WorkerDialog infos;
    infos.sourceFolder = status.projectFolder();
    MigrationZq4SettingsDialog settings(this, infos);
    if (settings.exec() != QDialog::Accepted)
        return QString();
    // The destination is named after the options are accepted, so its time stamp is that of the
    // migration's start and not of the moment the options dialog opened.
    infos.destinationFolder = migrationFolder(status.projectName(), now());
    QString error;
    QStringList warnings;
    if (!launchZq4Migration(this, infos, &error, &warnings)) {
        // A migration the user stopped needs no word.
        if (!error.isEmpty())
            warn(tr("The ZQ4 site %1 could not be migrated:\n%2")
                     .arg(QDir::toNativeSeparators(infos.sourceFolder), error));
        return QString();
    }
    // Warnings do not make the migration fail: the new folder is still returned and opened after
    // the message. The list is cut to keep the message box readable: 25 warnings show the first 20
    // and "... and 5 more."
    if (!warnings.isEmpty()) {
        // The whole list is in the log.
        const int shown = 20;
        QString list = warnings.mid(0, shown).join(QLatin1Char('\n'));
        if (warnings.size() > shown)
            list += QLatin1Char('\n') + tr("... and %1 more.").arg(warnings.size() - shown);
        warn(tr("The migration left out:\n%1").arg(list));
    }
    return infos.destinationFolder;
}

void ProjectManagerDialog::importFromOlderVersion()
{
    MigrationPellion1Dialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString path = dialog.selectedPath();
    // A file takes the archive route, with its extraction; anything else is treated as a folder,
    // and openProjectDir refuses it if it is unusable.
    if (QFileInfo(path).isFile())
        openCompressedArchive(path);
    else
        openProjectDir(path, InfoProcessingProjectInit());
}

void ProjectManagerDialog::exportProjectZipArchive()
{
    QString name;
    QString parent;
    // Also covers an empty selection, for which the split returns false, so the button does
    // nothing when no project is current.
    if (!splitProjectPath(selectedProjectPath(), name, parent))
        return;
    QString archiveFileName;
    QString error;
    // Putting parent, name and "/" back together gives a path ending with a slash whether or not
    // the selected one had it. A failure without an error text is left without a message.
    if (ProjectImportExport::exportProjectArchive(this, parent + name + QLatin1Char('/'), name,
                                                  &archiveFileName, &error))
        MessageBoxKalve::information(this, QString(), ProjectImportExport::archiveSavedText(name));
    else if (!error.isEmpty())
        warn(error);
}

void ProjectManagerDialog::onPreferences()
{
    // Read before the preferences open, to be compared with the value after them: the project and
    // the list are touched only if the working folder really changed.
    const QString formerFolder = WorkingProjectFolderHelper::getCustomFolder(true);
    TrVoAppPreferencesDialog::execOnSheet(this, ApplicationSettingsDialog::SHEET_PREFERENCE);
    WorkingProjectFolderHelper::updatePathProjectAccordingRegistry();
    if (WorkingProjectFolderHelper::getCustomFolder(true) == formerFolder)
        return;
    // An open project that cannot be written is not left silently: the
    // user is told and may close it unsaved.
    ProjectProxyGlobal::instance()->closeProjectOrOfferDiscard(this);
    // Emptied before it is filled again, so that entries of the former working folder do not
    // remain beside the new ones.
    mRecentList->clear();
    mRecentList->fillFromRecentProjects();
    refreshPanelListingProjects();
}

void ProjectManagerDialog::warn(const QString &text)
{
    MessageBoxKalve::warning(this, QString(), text, QMessageBox::Ok);
}

// Switches the window between its two looks. Without recent projects the panel and the OK button
// are hidden, as there is nothing to select, and the logo gets a larger box.
void ProjectManagerDialog::refreshPanelListingProjects()
{
    const bool projects = hasRecentProjects();
    mRecentPanel->setVisible(projects);
    okButton()->setVisible(projects);
    const QSize box = projects ? QSize(200, 100) : QSize(340, 170);
    const QSize logo = getImageSize(WELCOME_LOGO_PATH);
    // The widget takes the logo's proportions within the box: a 400 x 400 picture in 200 x 100
    // becomes 100 x 100. If the picture's size cannot be read, the box itself is used, so the
    // widget never gets an invalid size.
    mLogoView->setFixedSize(logo.isValid() ? logo.scaled(box, Qt::KeepAspectRatio) : box);
    // The product name is painted only while there is no recent project.
    if (QWidget *middle = mLogoView->parentWidget())
        middle->update();
}

void ProjectManagerDialog::delayedWarningMessage()
{
    // Shown once: the delayed call may come after the notice was shown
    // already, for instance inside the loading of the project it let open.
    if (!mNoticePending)
        return;
    GlobalMessageWarningDialog notice(this);
    notice.exec();
    // Cleared only after the notice is closed: while it is on screen accept() still refuses to
    // open a project.
    mNoticePending = false;
}

Button *ProjectManagerDialog::addBandButton(QWidget *parent, const QString &text, const QString &iconPath)
{
    auto *button = new Button(text, parent);
    button->applyStyle(welcomeButtonStyle(iconPath));
    button->setIconSize(QSize(20, 20));
    button->setFixedHeight(50);
    return button;
}

QWidget *ProjectManagerDialog::buildTopBand()
{
    auto *band = new QWidget(this);
    band->setFixedHeight(125);
    setWelcomeBackground(band, EditorUiStyle::color(12));
    auto *bandLayout = new QHBoxLayout(band);
    auto *grid = new QWidget(band);
    // The same width as the recent list; the stretches on both sides keep the grid centred when
    // the window widens.
    grid->setFixedWidth(WELCOME_LIST_WIDTH);
    auto *gridLayout = new QGridLayout(grid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    mCreateButton =
        addBandButton(grid, tr("Create new project"), QStringLiteral(":/welcome_dialog/new_project.png"));
    mImportButton =
        addBandButton(grid, tr("Import project"), QStringLiteral(":/welcome_dialog/open_project.png"));
    mImportButton->setToolTip(tr("tooltip import project"));
    gridLayout->addWidget(mCreateButton, 0, 0);
    gridLayout->addWidget(mImportButton, 0, 1);
    connect(mCreateButton, &QPushButton::clicked, this, &ProjectManagerDialog::createNewProject);
    connect(mImportButton, &QPushButton::clicked, this, &ProjectManagerDialog::openMenuActionOnProject);
    bandLayout->addStretch();
    bandLayout->addWidget(grid);
    bandLayout->addStretch();
    return band;
}

// Creates the logo view and, through buildRecentPanel, the list. The logo must stay a direct child
// of this widget, because refreshPanelListingProjects repaints it through the logo's parent. The
// stretches share the free height, so the logo is centred when the recent panel is hidden.
QWidget *ProjectManagerDialog::buildMiddle()
{
    auto *middle = new WidgetWelcomeMiddle(this);
    auto *layout = new QVBoxLayout(middle);
    layout->setContentsMargins(12, 12, 12, 27);
    mLogoView = new ImageDisplayWidget(middle);
    // The whole logo, fitted into its box.
    mLogoView->setNoCrop(true);
    mLogoView->setImagePath(WELCOME_LOGO_PATH);
    auto *logoRow = new QHBoxLayout;
    logoRow->addStretch();
    logoRow->addWidget(mLogoView);
    logoRow->addStretch();
    layout->addStretch();
    layout->addLayout(logoRow);
    layout->addStretch();
    layout->addWidget(buildRecentPanel(middle));
    layout->addStretch();
    return middle;
}

QWidget *ProjectManagerDialog::buildRecentPanel(QWidget *parent)
{
    mRecentPanel = new QWidget(parent);
    auto *layout = new QHBoxLayout(mRecentPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();

    auto *column = new QVBoxLayout;
    auto *title = new QLabel(tr("Recent projects"), mRecentPanel);
    QFont font = title->font();
    font.setPixelSize(16);
    title->setFont(font);
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, EditorUiStyle::color(17));
    title->setPalette(palette);
    column->addWidget(title);
    auto *line = new QWidget(mRecentPanel);
    line->setFixedHeight(1);
    setWelcomeBackground(line, EditorUiStyle::color(15));
    column->addWidget(line);
    mRecentList = new ListProjectWidget(mRecentPanel);
    mRecentList->setFixedWidth(WELCOME_LIST_WIDTH);
    column->addWidget(mRecentList);
    layout->addLayout(column);
    layout->addSpacing(30);

    auto *buttons = new QVBoxLayout;
    // The export text is looked up in the "MenuFile" translation context, unlike its neighbours,
    // which use this class's; moving it to tr() would lose a translation that exists only there.
    const QList<QPair<int, QString>> actions = {
        {ViewButtonBox::Remove, tr("Remove project shortcut")},
        {ViewButtonBox::Edit, tr("Edit project name")},
        {ViewButtonBox::Export, QCoreApplication::translate("MenuFile", "Export project archive (zip)")}};
    for (const auto &action : actions) {
        auto *button = new Button(mRecentPanel);
        button->applyStyle(welcomeButtonStyle(ViewButtonBox::imageSource(action.first)));
        button->setFixedSize(30, 30);
        button->setToolTip(action.second);
        // Gives each button a name made of its action's number, by which it can be found with
        // findChild.
        button->setObjectName(QStringLiteral("recent_action_%1").arg(action.first));
        buttons->addWidget(button);
        // Remove and Edit act on the list itself, whose listItemsChanged signal refreshes this
        // dialog. The final else takes whatever is left, so an action added to the list above
        // needs its own branch or it will start an export.
        if (action.first == ViewButtonBox::Remove)
            connect(button, &QPushButton::clicked, mRecentList,
                    &ListWithRemovableItemWidget::onRemoveCurrent);
        else if (action.first == ViewButtonBox::Edit)
            connect(button, &QPushButton::clicked, mRecentList, &ListWithRemovableItemWidget::onEditCurrent);
        else
            connect(button, &QPushButton::clicked, this, &ProjectManagerDialog::exportProjectZipArchive);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();
    return mRecentPanel;
}

QWidget *ProjectManagerDialog::buildBottom()
{
    auto *bottom = new QWidget(this);
    bottom->setFixedHeight(80);
    auto *layout = new QHBoxLayout(bottom);
    // Kept in mButtonBox because okButton() looks the OK button up in it, and
    // refreshPanelListingProjects calls that during construction.
    mButtonBox = addDialogBox_OkCancel(layout);
    // With the reset role the button box emits neither accepted nor rejected for this button, so
    // the window stays open and only the connection below reacts to the click.
    QPushButton *preferences =
        mButtonBox->addButton(LocalisationTools::trQtMessages(0), QDialogButtonBox::ResetRole);
    connect(preferences, &QPushButton::clicked, this, &ProjectManagerDialog::onPreferences);
    return bottom;
}
