/*
 * Replaces the current project's text styles as a whole, saves the project and requests a reload
 * of the CSS styles. The project is looked up at each application, and without one nothing is
 * changed.
 */
#include "GlobalStyleModifyCommand.h"

#include "EditorPixel/GuiEditorSignalConnector.h"
#include "LogRecord.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"

GlobalStyleModifyCommand::GlobalStyleModifyCommand(Scene *scene, const ProjectTextStyles &oldStyles,
                                                   const ProjectTextStyles &newStyles)
    : EditorUndoCommand(scene, 0, 1)
{
    setId(14);
    setText(EditorUndoCommand::tr("Text style change"));
    mOld = oldStyles;
    mNew = newStyles;
}

GlobalStyleModifyCommand::~GlobalStyleModifyCommand() = default;

bool GlobalStyleModifyCommand::mergeWith(const QUndoCommand *other)
{
    // Refusing every merge keeps each style change its own undo step, even though these commands
    // share one id.
    Q_UNUSED(other)
    return false;
}

void GlobalStyleModifyCommand::apply(int argument)
{
    Project *project = ProjectProxyGlobal::currentProject();
    if (!project) {
        LOG_RECORD(LogRecord::Invariant) << "Text style change applied without an open project";
        return;
    }
    project->textStyles() = argument == 0 ? mNew : mOld;
    QString error;
    // A failed save is only logged: the styles stay changed in memory and the reload is still
    // requested.
    if (!project->save(&error))
        LOG_RECORD(LogRecord::Failure) << "Project not saved after a text style change: " << error;
    emit GuiEditorSignalConnector::instance()->requestReloadCssStyles();
}
