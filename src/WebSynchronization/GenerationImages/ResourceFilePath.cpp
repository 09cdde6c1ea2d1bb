#include "ResourceFilePath.h"

#include "ResourceHandlers/ReferentielFiles/RefResourceFileEntry.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"

#include <QUrl>

QString ResourceFilePath::relativePath(const Project *project) const
{
    return mEntry->publicationSubFolder() + mEntry->publicationPath(project);
}

QString ResourceFilePath::url(const ComponentGenerationContext *context) const
{
    const QString address = context->relativeRootPrefix() + relativePath(context->project());
    return QString::fromLatin1(QUrl::toPercentEncoding(address, ":/-{}, "));
}
