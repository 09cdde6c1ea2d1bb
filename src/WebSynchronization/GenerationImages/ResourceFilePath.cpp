/*
 * Builds the published path of a project file and its percent-encoded address as seen from a page.
 * Both address methods go through encodedAddress() and differ only in the characters they keep.
 */
#include "ResourceFilePath.h"

#include "Project/Project.h"
#include "ResourceHandlers/ReferentielFiles/RefResourceFileEntry.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "WebResourceSource.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"

#include <QUrl>

QString ResourceFilePath::relativePath(const Project *project) const
{
    return mEntry->publicationSubFolder() + mEntry->publicationPath(project);
}

QString ResourceFilePath::url(const ComponentGenerationContext *context) const
{
    return encodedAddress(context, ":/-{}, ");
}

QString ResourceFilePath::mediaSourceUrl(const ComponentGenerationContext *context,
                                         const WebResourceSource &source)
{
    Project *project = context ? context->project() : nullptr;
    const RefResourceFileEntry *entry =
        project ? project->resourcesHandler()->findFile(source.uuidRes()) : nullptr;
    // A missing context, project or entry gives an empty address. Spaces are encoded here, unlike
    // in url(): "a b.mp3" ends as "a%20b.mp3".
    return entry ? ResourceFilePath(entry).encodedAddress(context, ":/-{}") : QString();
}

QString ResourceFilePath::encodedAddress(const ComponentGenerationContext *context,
                                         const QByteArray &kept) const
{
    const QString address = context->relativeRootPrefix() + relativePath(context->project());
    // Percent-encoding leaves only ASCII, so the Latin-1 conversion loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(address, kept));
}
