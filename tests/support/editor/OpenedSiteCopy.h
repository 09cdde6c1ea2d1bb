#pragma once

#include "FileUtils.h"
#include "Project/ProjectProxyGlobal.h"
#include "ProjectTestHelpers.h"

#include <QTemporaryDir>

// Opens a copy of the fixture site, made in the folder, as the application
// opens a project (through the proxy); false, with the reason in error,
// when the copy or the opening fails.
inline bool openSiteCopy(const QString &fixture, const QTemporaryDir &folder, QString *error)
{
    if (!FileUtils::copyDir(fixture, folder.path())) {
        *error = QStringLiteral("cannot copy ") + fixture;
        return false;
    }
    return ProjectProxyGlobal::instance()->openProject(nullptr, InfoProcessingProjectInit(),
                                                       projectFolder(folder), error);
}
