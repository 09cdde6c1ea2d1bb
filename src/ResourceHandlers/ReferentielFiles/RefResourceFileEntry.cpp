/*
 * Derives the names and addresses of an imported resource from its uid and its publication name.
 * The uid leads to the stored copy and the editor's address; the publication name leads to the
 * published path and the page's address.
 */
#include "RefResourceFileEntry.h"
#include "Project/ProjectData.h"

#include "HTMLUtils.h"
#include "Project/Project.h"
#include "Project/ProjectCache.h"
#include "SContext.h"
#include "WebSynchronization/GenerationImages/WebImageUsage.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"

#include <QUrl>

namespace {

// Keeping "/" and ":" leaves folders and drive letters readable as such in an address.
const QByteArray FILE_URL_KEPT_CHARS(":/-{}");

} // namespace

RefResourceFileEntry::RefResourceFileEntry() : Serializable(true) {}

void RefResourceFileEntry::setPublicationName(const QString &name)
{
    mPubName = safePublicationName(name);
}

QString RefResourceFileEntry::localFilePath(const Project *project, QString *refusal) const
{
    return project->readableFilePath(project->subFolderPath(Project::FOLDER_RESOURCES) + getUID(), refusal);
}

QString RefResourceFileEntry::localFileUrl(Project *project) const
{
    QString path = localFilePath(project);
    if (path.isEmpty())
        return QString();
    // The reduced copy replaces the path only after the original was found readable; a project
    // without a cache uses the original.
    if (ProjectCache *cache = project->cache())
        path = cache->reducedImagePath(path);
    return localFileUrlOfPath(path);
}

QString RefResourceFileEntry::localFileUrlOfPath(QString path)
{
    // Absolute paths already start with the root's "/".
    if (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    return QStringLiteral("file:///") +
           QString::fromLatin1(QUrl::toPercentEncoding(path, FILE_URL_KEPT_CHARS));
}

QString RefResourceFileEntry::publicationSubFolderOf(int type)
{
    switch (type) {
    case TYPE_IMAGE:
        return QStringLiteral("trvo_res/Images/");
    case TYPE_FILE:
        return QStringLiteral("trvo_res/Files/");
    // Also reached by a new entry, whose type is 0 until setType is called.
    default:
        return QString();
    }
}

QString RefResourceFileEntry::publicationPath(const Project *project) const
{
    if (project->projectData().publicationSettings().options().isPublishNoUnicode())
        return encodeNoUnicode(mPubName);
    return mPubName;
}

QString RefResourceFileEntry::imageUsagePath(const Project *project, const WebImageUsage &usage,
                                             int density) const
{
    // Width 640, density 2 and the name "photo.jpg" end in "-640-x2-photo.jpg"; density 1 gives
    // "-640-photo.jpg".
    QString name = QStringLiteral("trvo_res/Images/%1-%2").arg(usage.type()).arg(usage.size().width());
    if (density != 1)
        name += QStringLiteral("-x%1").arg(density);
    return name + QLatin1Char('-') + publicationPath(project);
}

QString RefResourceFileEntry::generationUrl(const WebImageUsage &usage,
                                            const ComponentGenerationContext *context, int density) const
{
    const QString address =
        context->relativeRootPrefix() + imageUsagePath(context->project(), usage, density);
    // A name already in its ASCII form holds no "%", so this encoding leaves it unchanged.
    return QString::fromLatin1(QUrl::toPercentEncoding(address, FILE_URL_KEPT_CHARS));
}

void RefResourceFileEntry::renewUpdateUid()
{
    mUuidUpdate = HTMLUtils::generateUUID();
}

QString RefResourceFileEntry::safePublicationName(const QString &name)
{
    QString safe = name;
    for (QChar &c : safe) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char('_');
    }
    // Tested after the replacement: "/" has become "_" by now and is kept, while an empty name
    // becomes "file".
    if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
        return QStringLiteral("file");
    return safe;
}

QString RefResourceFileEntry::encodeNoUnicode(const QString &name)
{
    QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(name, ":/-{}_"));
    // Underscores are doubled before "%" becomes "_", or the escape marks would be doubled too:
    // "a_b c" gives "a__b_20c", not "a__b__20c".
    encoded.replace(QLatin1Char('_'), QStringLiteral("__"));
    encoded.replace(QLatin1Char('%'), QLatin1Char('_'));
    return encoded;
}

void RefResourceFileEntry::sync()
{
    Serializable::sync();
    SContext &c = context();
    // The key strings identify the stored values, so renaming a member must leave its key alone.
    c.sync(QStringLiteral("type"), mType);
    c.sync(QStringLiteral("last_loc_fp"), mLastLocFp);
    c.sync(QStringLiteral("signature"), mSignature);
    c.sync(QStringLiteral("pub_name"), mPubName);
    c.sync(QStringLiteral("uuid_update"), mUuidUpdate);
}
