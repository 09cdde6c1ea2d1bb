/*
 * Builds one JSON entry for each second-generation form met while a page is explored. The walk
 * hands over the send settings, not the form, so handle() first finds the owning form through the
 * uid of the item being explored, and skips the settings when there is none. Texts come from the
 * form itself and from the context's web messages, and the finished entry goes into mForms.
 */
#include "SExplorerLinksFormV2ForPageGeneration.h"

#include "ComponentItems/Forms/DataItemForm.h"
#include "NetUtils.h"
#include "Project/BasePage.h"
#include "Project/Project.h"
#include "WebMessages/TrVoWebMessagesMgr.h"
#include "WebSynchronization/FormV2SyncInstance.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

QString SExplorerLinksFormV2ForPageGeneration::recipientWarning(const QString &to) const
{
    // Tested before the pattern so that a missing recipient gets its own message rather than the
    // one for a malformed address.
    if (to.isEmpty())
        return mContext->webMessage(TrVoWebMessagesMgr::FORM_NO_RECIPIENT);
    if (!NetUtils::emailAddressMultiRx().match(to).hasMatch())
        return mContext->webMessage(TrVoWebMessagesMgr::FORM_INVALID_RECIPIENT);
    return QString();
}

// Null when the context has no page or when no form found there carries the explored uid. handle()
// stops on null, which is why it can use the page afterwards without testing it again.
DataItemForm *SExplorerLinksFormV2ForPageGeneration::currentForm() const
{
    const BasePage *page = mContext->page();
    if (!page)
        return nullptr;
    for (DataItemBase *item : page->itemsOfClasses({DataItemForm::staticClassName()})) {
        if (item->getUID() == currentItemUid())
            return dynamic_cast<DataItemForm *>(item);
    }
    return nullptr;
}

void SExplorerLinksFormV2ForPageGeneration::handle(Serializable *object)
{
    // The walk meets the send settings of each form of the page.
    auto *props = dynamic_cast<SendFormV2Props *>(object);
    DataItemForm *form = props ? currentForm() : nullptr;
    if (!form)
        return;
    QString success = form->successMessage().toPlainText(mLangKey.code());
    if (success.isEmpty())
        success = mContext->webMessage(TrVoWebMessagesMgr::FORM_SENT);
    QJsonObject entry;
    // A form of one of the page's templates takes the fields this page posts.
    const BasePage *page = mContext->page();
    // currentForm() has found the form already, so one that this lookup does not find counts as a
    // template's.
    const bool onTemplate = !page->findItem(form->getUID(), false);
    entry.insert(QStringLiteral("url"), onTemplate ? props->syncInstance().formPhpUrl(mContext, page)
                                                   : props->syncInstance().formPhpUrl(mContext));
    entry.insert(QStringLiteral("success_message"), success);
    if (mContext->generationType() == SynchronizationProjectContext::PREVIEW)
        entry.insert(QStringLiteral("preview_message"),
                     mContext->webMessage(TrVoWebMessagesMgr::FORM_PREVIEW));
    // This key is present in every entry and empty when there is nothing to warn about, unlike
    // preview_message, which exists only in a preview. Custom sending skips the recipient check.
    entry.insert(QStringLiteral("warning_message"),
                 props->isCustomSending() ? QString()
                                          : recipientWarning(props->mailTo(*mContext->project())));
    insertAnswerTexts(*mContext, &entry);
    entry.insert(QStringLiteral("close_label"), mContext->webMessage(TrVoWebMessagesMgr::DIALOG_CLOSE));
    mForms.insert(form->uuidSendButton(), entry);
}

// Shared with the explorer of the classic forms, so that both kinds of entry carry the same four
// answer keys.
void SExplorerLinksFormV2ForPageGeneration::insertAnswerTexts(const ComponentGenerationContext &context,
                                                              QJsonObject *entry)
{
    // Never the text a server answered.
    entry->insert(QStringLiteral("mandatory_message"),
                  context.webMessage(TrVoWebMessagesMgr::FORM_MANDATORY));
    entry->insert(QStringLiteral("file_size_message"),
                  context.webMessage(TrVoWebMessagesMgr::FORM_FILE_TOO_LARGE));
    entry->insert(QStringLiteral("invalid_message"),
                  context.webMessage(TrVoWebMessagesMgr::FORM_INVALID_VALUE));
    entry->insert(QStringLiteral("failure_message"), context.webMessage(TrVoWebMessagesMgr::FORM_NOT_SENT));
}
