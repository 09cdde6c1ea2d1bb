#include "SExplorerLinksFormForPageGeneration.h"

#include "LinkModel/EntityLinkSendForm.h"

#include <QJsonArray>

void SExplorerLinksFormForPageGeneration::handle(Serializable *object)
{
    EntityLinkSendForm *target = EntityLinkSendForm::ofSendFormLink(object);
    if (!target)
        return;
    // Generating a page must not add language records to its document.
    const DataMultilingualSendForm *record = target->multilingual().get(mLangKey.code(), false);
    QJsonObject entry;
    entry.insert(QStringLiteral("url"), target->formSyncInstance().formPhpUrl(mContext));
    entry.insert(QStringLiteral("fields"),
                 QJsonArray::fromStringList(target->sendProperties().selectedInputs()));
    entry.insert(QStringLiteral("success_message"), record ? record->successMessage() : QString());
    mForms.insert(target->formSyncInstance().uuidSendButton(), entry);
}
