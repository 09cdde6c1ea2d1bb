/*
 * Turns each classic send link met into one JSON entry, with a success text that falls back from
 * the link's own to the general message.
 */
#include "SExplorerLinksFormForPageGeneration.h"

#include "LinkModel/EntityLinkSendForm.h"
#include "Project/SExplorerLinksFormV2ForPageGeneration.h"
#include "WebMessages/TrVoWebMessagesMgr.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"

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
    // The record is null when the page's language has none; that case and an empty text both lead
    // to the FORM_SENT message.
    const QString success = record ? record->successMessage() : QString();
    entry.insert(QStringLiteral("success_message"),
                 success.isEmpty() ? mContext->webMessage(TrVoWebMessagesMgr::FORM_SENT) : success);
    SExplorerLinksFormV2ForPageGeneration::insertAnswerTexts(*mContext, &entry);
    // Entries are keyed by uid, so a second link with the same one replaces the first.
    mForms.insert(target->formSyncInstance().uuidSendButton(), entry);
}
