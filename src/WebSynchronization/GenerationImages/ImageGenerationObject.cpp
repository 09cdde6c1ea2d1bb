/*
 * Turns one picture usage into files of the generation folder. generate() looks up the source,
 * turns away one without a local path or that does not decode, then has generateOneDensityImage()
 * make a file for each density through one shared GenerationOutputs. That object remembers a
 * failed write, so its record() decides the result for all densities together. The run's rendition
 * cache makes the pictures.
 */
#include "ImageGenerationObject.h"

#include "ImageProcessor/ImageFileType.h"
#include "ImageProcessor/ImageProcessor.h"
#include "ImageProcessor/ScaledSize.h"
#include "LogRecord.h"
#include "PicturePlace.h"
#include "Project/Project.h"
#include "ResourceHandlers/ReferentielFiles/RefResourceFileEntry.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "WebImageUsage.h"
#include "WebSynchronization/GenerationOutputs.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QCoreApplication>

namespace {

// The usage type of the enlarged display, whose source is published as it
// is when it already fits.
const int IMAGE_USAGE_TYPE_ENLARGED = 1;

} // namespace

ImageGenerationObject::ImageGenerationObject(const WebImageUsage *usage)
    : BaseGenerableObject(usage->src()), mUsage(usage)
{}

bool ImageGenerationObject::generate(SynchronizationProjectContext *context)
{
    const RefResourceFileEntry *entry = context->project()->resourcesHandler()->findFile(mUsage->src());
    // Without an entry both checks are skipped and no density writes a file, so record() stores an
    // empty file list under the key.
    if (entry) {
        QString refusal;
        const QString source = entry->localFilePath(context->project(), &refusal);
        // Not recorded: the next run tries again.
        if (source.isEmpty()) {
            context->leaveOutProjectFile(entry->publicationName(), refusal);
            return true;
        }
        if (!context->renditions().isReadablePicture(source)) {
            // A picture that does not decode gives a warning and true, with nothing recorded under
            // the key, rather than a failed output.
            warnUnreadable(context, *entry);
            return true;
        }
    }
    const bool copyIfFits = mUsage->type() == IMAGE_USAGE_TYPE_ENLARGED;
    GenerationOutputs outputs(context);
    // The result of each density is not looked at here: a failed write marks outputs, so a second
    // density is still tried and record() then answers false.
    for (int density : mUsage->densities())
        generateOneDensityImage(context, entry, density, &outputs, copyIfFits);
    return outputs.record(mUsage->generationKey());
}

// A stored picture that does not decode is no fault of the site's folder:
// the user is told which picture to replace, once per run.
void ImageGenerationObject::warnUnreadable(SynchronizationProjectContext *context,
                                           const RefResourceFileEntry &entry)
{
    // The text names the picture but not the place showing it, so all usages of one picture build
    // the same message.
    const QString message = QCoreApplication::translate(
                                "ImageGenerationObject",
                                "The picture \"%1\" of the project is missing or cannot be read: it was not "
                                "published. Import it again or choose another picture.")
                                .arg(entry.publicationName());
    context->addWarningOnce(message);
}

bool ImageGenerationObject::generateOneDensityImage(SynchronizationProjectContext *context,
                                                    const RefResourceFileEntry *entry, int density,
                                                    GenerationOutputs *outputs, bool copyIfFits) const
{
    if (!entry)
        return false;
    const Project *project = context->project();
    ImageProcessorParams params;
    params.sourcePath = entry->localFilePath(project);
    // A usage without size publishes the picture at its own size.
    params.maxSize =
        mUsage->size().isValid() ? scaledSize(mUsage->size(), density) : getImageSize(params.sourcePath);
    params.quality = mUsage->jpegQuality() != ImageParametersAppSettings::UNSET
                         ? mUsage->jpegQuality()
                         : context->imageParameters().jpegCompressionGeneration();
    params.flags = ImageProcessorParams::ApplyExifRotation;
    params.copyIfFits = copyIfFits;
    // The run puts its files onto the disk before it records them.
    params.diskSync = FileUtils::DiskSync::Deferred;
    // put() runs the writer before it returns, so params can be captured by reference. The
    // destination is set inside because put() hands over the full path only after checking the
    // relative one.
    return outputs->put(
        entry->imageUsagePath(project, *mUsage, density),
        [this, &params, context, entry](const QString &path, QString *error) {
            params.destinationPath = path;
            if (context->renditions().render(params, error))
                return true;
            // The processor's reason becomes the end of a message naming the picture and its
            // place, which put() reports to the run.
            LOG_RECORD(LogRecord::Failure) << "ERROR generation target " << path;
            *error = QCoreApplication::translate("ImageGenerationObject",
                                                 "the picture \"%1\" of %2 could not be made: %3")
                         .arg(entry->publicationName(), PicturePlace::described(page(), mUsage), *error);
            return false;
        });
}
