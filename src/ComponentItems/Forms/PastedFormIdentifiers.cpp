/*
 * Renames copied forms and makes the inputs copied with them follow. For a paste, the constructor
 * picks all new uids up front, so rebind() can treat forms and inputs in either order. For a whole
 * page, rebindCopiedPage() compares the form identifiers before and after beforeSaveExplore() and
 * applies the difference to the inputs.
 */
#include "PastedFormIdentifiers.h"

#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Forms/DataItemFormV2Input.h"
#include "DatasMultiPart/BasePageData.h"
#include "DragDrop/DragContainerObject.h"
#include "HTMLUtils.h"

PastedFormIdentifiers::PastedFormIdentifiers(DragContainerObject &container)
{
    for (Serializable *object : container.objects()) {
        const auto *form = dynamic_cast<const DataItemForm *>(object);
        if (!form)
            continue;
        const QString uid = Serializable::generateUniqueId();
        mCopyUids.insert(form, uid);
        // An input naming no form stays with the page's first form.
        if (!form->uuidSendButton().isEmpty())
            mCopyIdentifiers.insert(form->uuidSendButton(), HTMLUtils::formatCompliantFolder(uid));
    }
}

void PastedFormIdentifiers::rebind(const Serializable *original, Serializable *copy) const
{
    if (auto *form = dynamic_cast<DataItemForm *>(copy)) {
        // An original that was not a form of the container has no entry, and its copy is left
        // alone.
        const QString uid = mCopyUids.value(original);
        if (uid.isEmpty())
            return;
        form->forceUID(uid);
        form->setUuidSendButton(uid);
    } else if (auto *input = dynamic_cast<DataItemFormV2Input *>(copy)) {
        const auto renamed = mCopyIdentifiers.constFind(input->associatedFormUid());
        if (renamed != mCopyIdentifiers.constEnd())
            input->setAssociatedFormUid(renamed.value());
    }
}

void PastedFormIdentifiers::rebindCopiedPage(BasePageData &document)
{
    // Old identifiers must be collected before beforeSaveExplore(), after which the forms carry
    // their new ones. If a form goes from "a" to "b", an input naming "a" is set to "b".
    QMap<DataItemForm *, QString> originals;
    for (DataSerializableItem *item : document.items()) {
        if (auto *form = dynamic_cast<DataItemForm *>(item))
            originals.insert(form, form->uuidSendButton());
    }
    document.beforeSaveExplore();
    QMap<QString, QString> renamed;
    for (auto it = originals.cbegin(); it != originals.cend(); ++it) {
        if (!it.value().isEmpty())
            renamed.insert(it.value(), it.key()->uuidSendButton());
    }
    for (DataSerializableItem *item : document.items()) {
        auto *input = dynamic_cast<DataItemFormV2Input *>(item);
        // Items that are not inputs get constEnd(), so input is never null where it is used below.
        const auto form = input ? renamed.constFind(input->associatedFormUid()) : renamed.constEnd();
        if (form != renamed.constEnd())
            input->setAssociatedFormUid(form.value());
    }
}
