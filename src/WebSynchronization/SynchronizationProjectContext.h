#pragma once

#include "Project/Screens/GenerationScreenList.h"
#include "WebSynchronization/GenerationPage/GenerationPageLangContext.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class Project;
class ProjectLangSettings;

// One generation run over the open project, or the rendering of components
// in the editor's web views (type 4). Holds what every generator of the run
// reads: the kind of run, the project, the screens and the languages.
class SynchronizationProjectContext
{
public:
    enum GenerationType { PREVIEW = 1, FTP_PUBLICATION = 2, LOCAL_PUBLICATION = 3, EDITOR_VIEW = 4 };

    int generationType() const { return mGenerationType; }
    void setGenerationType(int type) { mGenerationType = type; }
    // True for the FTP and local publications.
    bool isPublication() const;

    Project *project() const;
    // Takes the project and builds the screen list for it.
    void setProject(Project *project);
    GenerationScreenList &screenList() { return mScreenList; }
    const GenerationScreenList &screenList() const { return mScreenList; }

    QList<GenerationPageLangContext> languages() const { return mLanguages; }
    // One language context per code, in order.
    void setLanguages(const ProjectLangSettings &settings, const QStringList &codes);
    // "./", or "../" when the language's pages lie in a language folder.
    QString relativeRootPrefix(const GenerationPageLangContext &language) const;

    // A context of type 4 for the open project: its current screen and its
    // current language only.
    void initForEditor();

private:
    int mGenerationType = 0;
    QPointer<Project> mProject;
    GenerationScreenList mScreenList;
    QList<GenerationPageLangContext> mLanguages;
};
