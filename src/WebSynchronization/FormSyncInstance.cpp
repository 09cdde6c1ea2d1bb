#include "FormSyncInstance.h"

#include "HTMLUtils.h"
#include "SContext.h"
#include "WebSynchronization/FormGenerationObject.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"

void FormSyncInstance::setUuidSendButton(const QString &text)
{
    mUuidSendButton = HTMLUtils::formatCompliantFolder(text);
}

QString FormSyncInstance::formPhpPath() const
{
    return QStringLiteral("trvo_res/generated/php/") + mUuidSendButton + QStringLiteral("/form.php");
}

QString FormSyncInstance::formPhpUrl(const ComponentGenerationContext *context) const
{
    return context->relativeRootPrefix() + formPhpPath();
}

BaseGenerableObject *FormSyncInstance::createGenerationObject()
{
    return new FormGenerationObject(this);
}

void FormSyncInstance::sync()
{
    BaseSynchronizableObject::sync();
    SContext &c = context();
    c.sync(QStringLiteral("uuid_send_button"), mUuidSendButton);
    // The value names a folder of the generated site: a document from
    // elsewhere must not lead the script out of its folder.
    if (c.isReading())
        setUuidSendButton(mUuidSendButton);
}
