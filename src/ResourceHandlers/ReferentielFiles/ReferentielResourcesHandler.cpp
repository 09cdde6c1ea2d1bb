#include "ReferentielResourcesHandler.h"

#include "FileUtils.h"
#include "ImageProcessor/ImageFileType.h"
#include "ImageProcessor/ImageProcessor.h"
#include "ImageUtils.h"
#include "LogRecord.h"
#include "Project/ImageParametersAppSettings.h"
#include "Project/Project.h"
#include "ResourceUsageCollector.h"
#include "WebSynchronization/GenerationImages/WebResourceSource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace {

// JPEG quality of imported pictures when the user chose none.
const int IMPORT_DEFAULT_JPEG_QUALITY = 95;

} // namespace

ReferentielResourcesHandler::ReferentielResourcesHandler(Project *project)
    : QObject(project), mProject(project)
{}

QString ReferentielResourcesHandler::resourcesXmlPath() const
{
    return mProject->subFolderPath(Project::FOLDER_RESOURCES) + QStringLiteral("resources.xml");
}

bool ReferentielResourcesHandler::onProjectLoad(QString *error)
{
    mIndex.clear();
    mUnreadReason.clear();
    const QString path = resourcesXmlPath();
    QString reason;
    // A "resources/" folder that leads elsewhere is refused even without an
    // index in it: the project's pictures would be stored out of the project.
    if (FileUtils::checkReadableInsideFolder(path, mProject->folderPath(), &reason) && readIndex(&reason))
        return true;
    LOG_RECORD(LogRecord::Failure) << "cant read image referential ! " << reason;
    // What was read in part is no index either: nothing is published,
    // written or purged on the strength of it.
    mIndex.clear();
    mUnreadReason = reason;
    if (error)
        *error = reason;
    return false;
}

bool ReferentielResourcesHandler::readIndex(QString *reason)
{
    const QString path = resourcesXmlPath();
    // A document of another kind lists none of the project's resources.
    if (QFileInfo::exists(path))
        return mIndex.readOwnDocument(path, QString(), reason);
    if (!holdsUsedCopies())
        return true;
    *reason = tr("%1 is missing, while the folder %2 holds pictures and files that the project uses.")
                  .arg(path, mProject->subFolderPath(Project::FOLDER_RESOURCES));
    return false;
}

bool ReferentielResourcesHandler::holdsUsedCopies()
{
    // Stored copies are named by their uids: a folder without any, as a new
    // project's, needs no look through the project.
    const QStringList names = QDir(mProject->subFolderPath(Project::FOLDER_RESOURCES)).entryList(QDir::Files);
    if (std::none_of(names.cbegin(), names.cend(), &Serializable::isValidUid))
        return false;
    // The index is empty yet: it lacks every resource the project uses.
    const QStringList used = lackedUids();
    return std::any_of(used.cbegin(), used.cend(), [this](const QString &uid) {
        const QString stored = storedFilePath(uid);
        return !stored.isEmpty() && QFileInfo::exists(stored);
    });
}

QStringList ReferentielResourcesHandler::lackedUids(int mode)
{
    ResourceUsageCollector collector(mProject);
    collector.setMode(mode);
    mProject->visitResourceUsages(&collector);
    QStringList lacked;
    for (const QString &uid : collector.usedUuids()) {
        if (lacks(uid) && !lacked.contains(uid))
            lacked << uid;
    }
    return lacked;
}

bool ReferentielResourcesHandler::lacks(const QString &uid) const
{
    return !uid.isEmpty() && (!mUnreadReason.isEmpty() || !mIndex.contains(uid));
}

bool ReferentielResourcesHandler::save()
{
    const QString path = resourcesXmlPath();
    QString reason = mUnreadReason;
    // An index that could not be read is never written over: what it holds
    // would be lost for good.
    if (reason.isEmpty() && FileUtils::checkInsideFolder(path, mProject->folderPath(), &reason) &&
        FileUtils::fileMkPath(path) && mIndex.write(path, QString(), &reason))
        return true;
    LOG_RECORD(LogRecord::Failure) << "cant write image referential ! " << reason;
    return false;
}

ResourceAddedStatus ReferentielResourcesHandler::add(int type, const QString &source,
                                                     const ImageParametersAppSettings &parameters)
{
    ResourceAddedStatus result(source);
    if (!mUnreadReason.isEmpty()) {
        // Read in the import dialog, in its translation context.
        result.setError(
            QCoreApplication::translate(
                "ResourceImporterDialog",
                "The index of the project's pictures and files could not be read when the project "
                "was opened; nothing is imported until it is repaired and the project opened "
                "again, so that what it lists is not lost.\n%1")
                .arg(mUnreadReason));
        return result;
    }
    if (type != RefResourceFileEntry::TYPE_IMAGE && type != RefResourceFileEntry::TYPE_FILE) {
        LOG_RECORD(LogRecord::Invariant) << "unknown resource type " << type;
        result.setError(QStringLiteral("Cant read res file !"));
        return result;
    }
    if (type == RefResourceFileEntry::TYPE_IMAGE &&
        (imageTypeOfFile(source) == ImageFileType::Other || !ImageUtils::imageSize(source).isValid())) {
        QImageReader reader(source);
        reader.read();
        result.setError(QStringLiteral("Image is invalid ! (%1) ").arg(reader.errorString()) + source);
        return result;
    }
    // A sound header is not enough: a picture whose body does not decode
    // would fail every later publication that resizes it.
    if (type == RefResourceFileEntry::TYPE_IMAGE && !isReadablePicture(source)) {
        result.setError(unreadablePicturesMessage({source}));
        return result;
    }

    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        result.setError(QStringLiteral("Cant read res file !"));
        return result;
    }
    // A picture is stored reduced to the maximum size: the same picture
    // imported under another maximum is another resource.
    const int maxSize = parameters.imageImportMaxSize();
    FileSignature signature;
    const bool signed_ = signature.compute(
        &file, type == RefResourceFileEntry::TYPE_IMAGE ? QString::number(maxSize) : QString());
    file.close();
    if (!signed_) {
        result.setError(QStringLiteral("Cant read res file !"));
        return result;
    }

    QString error;
    const QString known = mIndex.findUidBySignature(signature);
    if (!known.isEmpty()) {
        // An entry whose stored copy went missing gets it back, so that a
        // returned uid always has its file.
        const RefResourceFileEntry *entry = mIndex.findFile(known);
        if (QFileInfo::exists(storedFilePath(known)) || storeFile(*entry, source, parameters, &error))
            result.setSuccess(known);
        else
            result.setError(error);
        return result;
    }

    RefResourceFileEntry entry;
    entry.setType(type);
    entry.setLastLocalFilePath(source);
    entry.setSignature(signature);
    entry.setPublicationName(QFileInfo(source).fileName());
    if (type == RefResourceFileEntry::TYPE_FILE)
        entry.renewUpdateUid();
    const RefResourceFileEntry *stored = mIndex.insertWithUniquePublicationName(entry);
    const QString uid = stored->getUID();
    if (!storeFile(*stored, source, parameters, &error)) {
        // A failed import leaves neither an entry nor a partial copy behind.
        QFile::remove(storedFilePath(uid));
        mIndex.removeEntries({uid});
        result.setError(error);
        return result;
    }
    result.setSuccess(uid);
    return result;
}

bool ReferentielResourcesHandler::storeFile(const RefResourceFileEntry &entry, const QString &source,
                                            const ImageParametersAppSettings &parameters,
                                            QString *error) const
{
    const QString target = storedFilePath(entry.getUID());
    if (target.isEmpty()) {
        *error = QStringLiteral("cant copy file in folder referential !");
        return false;
    }
    if (entry.type() == RefResourceFileEntry::TYPE_FILE) {
        if (FileUtils::forceCopy(source, target))
            return true;
        *error = QStringLiteral("cant copy file in folder referential !");
        return false;
    }
    const int maxSize = parameters.imageImportMaxSize();
    ImageProcessorParams params;
    params.sourcePath = source;
    params.destinationPath = target;
    params.flags = ImageProcessorParams::ApplyExifRotation;
    params.maxSize = QSize(maxSize, maxSize);
    params.quality = parameters.jpegCompressionImport() == ImageParametersAppSettings::UNSET
                         ? IMPORT_DEFAULT_JPEG_QUALITY
                         : parameters.jpegCompressionImport();
    return ImageProcessor::processFile(params, error);
}

QString ReferentielResourcesHandler::storedFilePath(const QString &uid) const
{
    if (!Serializable::isValidUid(uid))
        return QString();
    const QString folder = QDir::cleanPath(mProject->subFolderPath(Project::FOLDER_RESOURCES));
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') + uid);
    if (QFileInfo(path).path() != folder || !FileUtils::checkInsideFolder(path, mProject->folderPath()))
        return QString();
    return path;
}

ResourceRef ReferentielResourcesHandler::resourceRef(const QString &uid)
{
    return ResourceRef(mProject, mIndex.findFile(uid));
}

ResourceRef ReferentielResourcesHandler::resourceRefOf(const WebResourceSource &source)
{
    return resourceRef(source.uuidRes());
}

QStringList ReferentielResourcesHandler::fileUids() const
{
    QStringList uids;
    for (const RefResourceFileEntry &entry : mIndex.entries()) {
        if (entry.type() == RefResourceFileEntry::TYPE_FILE)
            uids.append(entry.getUID());
    }
    return uids;
}

void ReferentielResourcesHandler::removeFiles(const QStringList &uids)
{
    // Without its index the project's use of its stored files is unknown.
    if (uids.isEmpty() || !mUnreadReason.isEmpty())
        return;
    for (const QString &uid : uids) {
        const QString path = storedFilePath(uid);
        if (!path.isEmpty())
            QFile::remove(path);
    }
    mIndex.removeEntries(uids);
    save();
}

void ReferentielResourcesHandler::removeUnusedResources()
{
    ResourceUsageCollector collector(mProject);
    mProject->visitResourceUsages(&collector);
    removeFiles(mIndex.removeUnused(collector.usedUuids()));
}
