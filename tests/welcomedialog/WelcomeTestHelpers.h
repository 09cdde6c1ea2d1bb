#pragma once

#include "NextModalDialog.h"
#include "Project/AppSettings.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/ProjectProxyGlobal.h"
#include "SettingsProject/TrVoAppPreferencesDialog.h"
#include "TestDeadlines.h"
#include "ThreadWorker.h"
#include "ThreadWorkerDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>

// Writes a project document of the layout type into folder (created);
// the folder path, ending with "/".
inline QString makeProjectFolder(const QString &folder, int typeLayout = 0)
{
    QDir().mkpath(folder);
    ProjectData document;
    document.setProjectTypeLayout(typeLayout);
    document.write(folder + Project::projectFileName());
    return QDir::cleanPath(folder) + QLatin1Char('/');
}

inline bool touchFile(const QString &path, const QByteArray &content = QByteArray())
{
    QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The folder name of the open project; empty when none is open.
inline QString openProjectName()
{
    const Project *project = ProjectProxyGlobal::currentProject();
    return project ? project->folderName() : QString();
}

// The button of the dialog's button box with the text (the project
// manager's OK, Cancel and Preferences); null when there is none.
inline QPushButton *boxButton(const QDialog *dialog, const QString &text)
{
    for (QAbstractButton *button : dialog->findChild<QDialogButtonBox *>()->buttons()) {
        if (button->text() == text)
            return qobject_cast<QPushButton *>(button);
    }
    return nullptr;
}

// Arms the next preferences dialog as the user changes the working folder:
// its folder button chooses the folder, then OK. The dialog is handed to
// seen first, when given.
inline void onNextWorkingFolderChoice(const QString &folder,
                                      const std::function<void(TrVoAppPreferencesDialog *)> &seen = {})
{
    onNextModalDialog<TrVoAppPreferencesDialog>([folder, seen](TrVoAppPreferencesDialog *preferences) {
        if (seen)
            seen(preferences);
        onNextModalDialog<QFileDialog>([folder](QFileDialog *files) {
            files->setDirectory(QDir::cleanPath(folder));
            files->selectFile(QDir::cleanPath(folder));
            static_cast<QDialog *>(files)->accept();
        });
        preferences->findChild<QToolButton *>(QStringLiteral("bt_working_folder"))->click();
        preferences->accept();
    });
}

// Closes the open project and forgets every recent project.
inline void resetProjectsState()
{
    ProjectProxyGlobal::instance()->closeProject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AppSettings *settings = AppSettings::instance();
    for (const QString &path : settings->listOpenedProjects())
        settings->removeFromOpenedProjects(path);
}

// The developer-machine test reads the application's native settings: kept
// in a temporary folder, developer mode off.
inline void isolateNativeSettings(const QTemporaryDir &dir)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings().setValue(QStringLiteral("developer_mode"), false);
}

// Presses the Cancel of the next worker dialog of class T as a user would,
// once its bar shows that the job is past its first step; the modal dialogs
// shown before it are waited past. The job waits after its first step until
// Cancel is pressed (a minute at most), so that it is still running then
// however slowly the GUI thread goes. Arm it before the dialog runs and keep
// it until the dialog has ended.
template<class T> class CancelAfterFirstStep
{
public:
    CancelAfterFirstStep()
    {
        ThreadWorkerDialog::setStartObserver([this](ThreadWorkerDialog *dialog, ThreadWorker *worker) {
            if (!qobject_cast<T *>(dialog))
                return;
            QObject::connect(
                worker, &ThreadWorker::workingProgressChanged, worker,
                [this](int done, int) {
                    if (done == 1)
                        mCancelPressed.tryAcquire(1, TEST_WAIT_MS);
                },
                Qt::DirectConnection);
        });
        onNextModalDialog<T>(
            [this](T *dialog) {
                // Released however the action ends, so that a failure here never holds the job.
                struct Release
                {
                    QSemaphore &semaphore;
                    ~Release() { semaphore.release(); }
                } release{mCancelPressed};
                auto *bar = dialog->template findChild<QProgressBar *>();
                auto *cancel = dialog->template findChild<QPushButton *>();
                QVERIFY(bar && cancel && cancel->isVisible());
                QTRY_VERIFY_WITH_TIMEOUT(bar->value() > 0, TEST_WAIT_MS);
                QTest::mouseClick(cancel, Qt::LeftButton);
            },
            OtherModalDialogs::WaitPast);
    }
    ~CancelAfterFirstStep() { ThreadWorkerDialog::setStartObserver({}); }
    CancelAfterFirstStep(const CancelAfterFirstStep &) = delete;
    CancelAfterFirstStep &operator=(const CancelAfterFirstStep &) = delete;

private:
    QSemaphore mCancelPressed;
};
