/*
 * Restores a form's XML through the wrapper, then marks the document that holds the form modified
 * and restores the form's inputs after it.
 */
#include "FormModifyCommand.h"

#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Forms/DataItemFormV2Input.h"
#include "DatasMultiPart/BasePageData.h"
#include "EditorPixel/GraphicsItemEditor.h"
#include "EditorPixel/Scene.h"
#include "LogRecord.h"
#include "Project/BasePage.h"
#include "Project/Project.h"
#include "SceneUndoWrapper.h"

FormModifyCommand::FormModifyCommand(Scene *scene, const ElementXmlChange &change)
    : EditorUndoCommand(scene, 0, 1), mChange(change)
{
    setId(15);
    setText(EditorUndoCommand::tr("MODIFY_PROPERTIES"));
}

FormModifyCommand::~FormModifyCommand() = default;

bool FormModifyCommand::mergeWith(const QUndoCommand *other)
{
    const auto *newer = dynamic_cast<const FormModifyCommand *>(other);
    if (!newer || newer->mChange.uid != mChange.uid)
        return false;
    // xmlBefore is kept: a change from A to B merged with one from B to C becomes A to C, so one
    // undo returns to A.
    mChange.xmlAfter = newer->mChange.xmlAfter;
    return true;
}

void FormModifyCommand::apply(int argument)
{
    ComponentRefreshContext regenerate;
    regenerate.refresh = false;
    wrapper()->restoreElementData(mChange.uid, argument == 0 ? mChange.xmlAfter : mChange.xmlBefore,
                                  regenerate);
    // Looked up after the restore, so the item and form used below are those the scene holds now.
    GraphicsItemEditor *item = scene()->findItemByUid(mChange.uid);
    auto *form = item ? dynamic_cast<DataItemForm *>(item->data()) : nullptr;
    BasePage *page = scene()->currentPage();
    BasePageData *holder = item ? item->pageContext().page() : nullptr;
    // The form's XML has already gone to the wrapper here; what is skipped is marking the document
    // and restoring the inputs.
    if (!form || !page || !holder) {
        LOG_RECORD(LogRecord::Invariant) << "FormModifyCommand: the form " << mChange.uid << " is not shown";
        return;
    }
    if (BasePage *document = page->project()->findBasePage(holder->getUID()))
        document->setModified();
    for (DataItemFormV2Input *input : form->inputsOfForm(page)) {
        // Each input is given back its own current XML, so that it is rendered again; inputs
        // without a scene item are passed over.
        if (scene()->findItemByUid(input->getUID()))
            wrapper()->restoreElementData(input->getUID(), input->toString(), regenerate);
    }
}
