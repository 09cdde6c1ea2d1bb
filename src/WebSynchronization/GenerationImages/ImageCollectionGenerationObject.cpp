/*
 * Makes the published pictures of one gallery or slideshow from the files of its collection. Each
 * entry passes the same steps: its uid is checked, its size and crop are chosen, its source is
 * tested, and only then is an output put with a callback that renders it. Entries that fail a
 * source test are skipped while the others go on, but the set is then left unrecorded. So one
 * missing picture makes the next run do the whole set again.
 */
#include "ImageCollectionGenerationObject.h"

#include "ComponentItems/ImageCollection/WebImageCollectionUsage.h"
#include "FileUtils.h"
#include "ImageProcessor/ImageFileType.h"
#include "ImageProcessor/ImageProcessor.h"
#include "LogRecord.h"
#include "PicturePlace.h"
#include "Project/BasePage.h"
#include "Project/Project.h"
#include "WebSynchronization/GenerationOutputs.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

ImageCollectionGenerationObject::ImageCollectionGenerationObject(const WebImageCollectionUsage *usage)
    : BaseGenerableObject(usage->syncKey()), mUsage(usage)
{}

bool ImageCollectionGenerationObject::generate(SynchronizationProjectContext *context)
{
    const Project *project = context->project();
    const QString photos = project->subFolderPath(Project::FOLDER_PHOTOS);
    const QString collection = mUsage->collectionUuid();
    // Uids come from page files: only a plain name may become a path.
    if (!WebImageCollectionUsage::isSafeUid(collection)) {
        LOG_RECORD(LogRecord::Failure) << "Image collection skipped, unusable uid: " << collection;
        return true;
    }
    const ImageParametersAppSettings &settings = context->imageParameters();
    GenerationOutputs outputs(context);
    QStringList unreadable;
    // Two kinds of left-out pictures are tracked: refused files, reported one by one as they are
    // met, and unreadable ones, gathered by name for a single warning after the loop. Either kind
    // prevents the record.
    bool left = false;
    for (const WebImageCollectionEntryUsage &entry : mUsage->entries()) {
        if (!WebImageCollectionUsage::isSafeUid(entry.uuid())) {
            LOG_RECORD(LogRecord::Failure) << "Collection picture skipped, unusable uid: " << entry.uuid();
            // This skip sets neither left nor unreadable, so the rest of the set can still be
            // recorded.
            continue;
        }
        ImageProcessorParams params;
        params.sourcePath = photos + collection + QLatin1Char('/') + entry.uuid();
        params.flags = ImageProcessorParams::ApplyExifRotation;
        params.quality = settings.jpegCompressionGeneration();
        // The run puts its files onto the disk before it records them.
        params.diskSync = FileUtils::DiskSync::Deferred;
        if (mUsage->bigPictures()) {
            params.keepAspectRatio = true;
            // One setting bounds both sides, and the picture keeps its proportions within that
            // square.
            params.maxSize = QSize(settings.galleryMaxSide(), settings.galleryMaxSide());
        } else {
            params.keepAspectRatio = false;
            // Twice the entry's size: 300 x 200 asks for at most 600 x 400. The 2 given to
            // scaleCrop below must stay equal to this factor, so that crop and target are on the
            // same scale.
            params.maxSize = entry.sizeMaxImg() * 2;
            if (entry.crop().size().isValid())
                params.scaleCrop(entry.crop(), entry.sizeMaxImg(), 2);
        }
        const QString name = entry.publishedFileName(*mUsage);
        // A picture missing from the collection, unreadable or no file of the
        // project that may be read is left out: the run warns and the next
        // one tries again.
        QString refusal;
        // This test comes before the two below, which touch the file itself, so a refused file is
        // not opened.
        if (project->readableFilePath(params.sourcePath, &refusal).isEmpty()) {
            context->leaveOutProjectFile(QDir(project->folderPath()).relativeFilePath(params.sourcePath),
                                         refusal);
            left = true;
            continue;
        }
        if (!QFileInfo::exists(params.sourcePath) ||
            !context->renditions().isReadablePicture(params.sourcePath)) {
            LOG_RECORD(LogRecord::Failure) << "ERROR generation target " << name << " unreadable source";
            unreadable.append(name);
            continue;
        }
        // The callback holds params by reference, and params ends with this pass of the loop, so
        // it must run before put returns.
        outputs.put(name, [this, &params, context](const QString &target, QString *error) {
            params.destinationPath = target;
            if (context->renditions().render(params, error))
                return true;
            // The log takes the target and the bare error first, because the next statement
            // replaces the error with a text naming the picture's place on the page.
            LOG_RECORD(LogRecord::Failure) << "ERROR generation target " << target << " " << *error;
            *error = QCoreApplication::translate("ImageCollectionGenerationObject",
                                                 "a picture of %1 could not be made: %2")
                         .arg(PicturePlace::described(page(), mUsage), *error);
            return false;
        });
    }
    if (!unreadable.isEmpty()) {
        // Without a page the warning is still given, with an empty name.
        const QString page = this->page() ? this->page()->displayName() : QString();
        context->addWarning(QCoreApplication::translate(
                                "ImageCollectionGenerationObject",
                                "Pictures of a gallery or slideshow of the page \"%1\" are missing or "
                                "unreadable and were not published:\n%2")
                                .arg(page, unreadable.join(QLatin1Char('\n'))));
    }
    // Not recorded when a picture was left out: the next run generates the
    // whole set again.
    if (left || !unreadable.isEmpty())
        return true;
    // Reached only when no source was refused or unreadable; whether the outputs themselves
    // succeeded is for record to answer.
    return outputs.record(mUsage->syncKey());
}
