#pragma once

#include "SettingsProject/WorkerDialog/InfoProcessingProjectSettings.h"

#include <QString>
#include <QVariantMap>

class Project;
class ThreadWorker;

// The work that follows accepted project settings, on the worker thread of
// SettingsProjectWorkerDialog while the GUI thread waits: marks what the
// change record asks to be generated again, saves the project and tells the
// editor. In order:
//  1. publication or its options changed: every generated object renewed,
//     the generated sites emptied, the change logs reset;
//  2. mail settings: every form's sending script renewed;
//  3. languages: the search index instances cleared;
//  4. sitemap: the sitemap renewed;
//  5. restricted access: the common PHP page renewed;
//  6. virtual screens, languages or other settings: the multilingual index
//     renewed and every page and template marked modified;
//  7. screens: every page and template told of the change, its pre-save
//     step run, marked modified;
//  8. the project document and every modified page saved; a page that
//     cannot be written stays modified, so that the next save writes it;
//  9. screens or virtual screens: Project::screenSettingsChanged;
// 10. languages: Project::langSettingsChanged.
//
// Its map: "project" (a Project as a void pointer) and "infos" in;
// "success" and "error_message" (the first file that could not be written
// and why) out.
namespace SettingsProjectJob {

QVariantMap jobMap(Project *project, const InfoProcessingProjectSettings &infos);
// Runs the job of the map; the worker may be null.
void run(QVariantMap &map, ThreadWorker *worker);

} // namespace SettingsProjectJob
