#include "SExplorerLinksFormV2ForPageGeneration.h"

#include "ComponentItems/Forms/DataItemForm.h"
#include "NetUtils.h"
#include "Project/BasePage.h"
#include "Project/Project.h"
#include "WebSynchronization/FormGenerationObject.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QCoreApplication>

namespace {

// What the page tells before posting to a form sent the standard way whose
// recipients cannot receive it; empty when they can.
QString recipientWarning(const QString &to)
{
    if (to.isEmpty())
        return QCoreApplication::translate("DataItemForm", "No email in your formulary !");
    if (!NetUtils::emailAddressMultiRx().match(to).hasMatch())
        return QCoreApplication::translate("DataItemForm", "Your email is invalid !");
    return QString();
}

} // namespace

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
        success = mContext->webMessage(0);
    QJsonObject entry;
    entry.insert(QStringLiteral("url"), props->syncInstance().formPhpUrl(mContext));
    entry.insert(QStringLiteral("success_message"), success);
    if (mContext->generationType() == SynchronizationProjectContext::PREVIEW)
        entry.insert(QStringLiteral("preview_message"), FormGenerationObject::previewNotice());
    entry.insert(QStringLiteral("warning_message"),
                 props->isCustomSending() ? QString()
                                          : recipientWarning(props->mailTo(*mContext->project())));
    mForms.insert(form->uuidSendButton(), entry);
}
