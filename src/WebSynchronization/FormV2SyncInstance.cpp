/*
 * Gives a form's publication record its script writer and, for a page showing the form's template,
 * a script address that carries that page's uid.
 */
#include "FormV2SyncInstance.h"

#include "Project/BasePage.h"
#include "WebSynchronization/FormV2GenerationObject.h"

#include <QUrl>

BaseGenerableObject *FormV2SyncInstance::createGenerationObject()
{
    return new FormV2GenerationObject(this);
}

QString FormV2SyncInstance::pageKey(const BasePage *page)
{
    return page->uid();
}

QString FormV2SyncInstance::formPhpUrl(const ComponentGenerationContext *context,
                                       const BasePage *showingPage) const
{
    // Percent-encoding keeps a reserved character in the uid, such as &, from ending the
    // parameter.
    return formPhpUrl(context) + QStringLiteral("?page=") +
           QString::fromLatin1(QUrl::toPercentEncoding(pageKey(showingPage)));
}
