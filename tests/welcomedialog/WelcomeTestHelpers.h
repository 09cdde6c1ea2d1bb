#pragma once

#include "NextModalDialog.h"
#include "Project/AppSettings.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/ProjectProxyGlobal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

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
// shown before it are waited past.
template<class T> void cancelOnceProgressShows()
{
    onNextModalDialog<T>(
        [](T *dialog) {
            auto *bar = dialog->template findChild<QProgressBar *>();
            auto *cancel = dialog->template findChild<QPushButton *>();
            QVERIFY(bar && cancel && cancel->isVisible());
            QTRY_VERIFY_WITH_TIMEOUT(bar->value() > 0, 60000);
            QTest::mouseClick(cancel, Qt::LeftButton);
        },
        OtherModalDialogs::WaitPast);
}
