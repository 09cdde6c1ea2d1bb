#pragma once

#include "WebSynchronization/BaseGenerableObject.h"

class GenerationOutputs;
class RefResourceFileEntry;
class WebImageUsage;

// Writes the picture of one usage at each of its densities, resized for
// its displayed size, and records the files under the usage's generation
// key.
class ImageGenerationObject : public BaseGenerableObject
{
public:
    // The usage lies in a page document of the project, which does not
    // change while the run lasts.
    explicit ImageGenerationObject(const WebImageUsage *usage);

    bool generate(SynchronizationProjectContext *context) override;
    QString typeName() const override { return QStringLiteral("ImageGenerationObject"); }

    // Writes the picture of the entry (nothing without entry) at the density
    // into the outputs; with copyIfFits a source that already fits is
    // copied unchanged. False when it could not be written.
    bool generateOneDensityImage(SynchronizationProjectContext *context, const RefResourceFileEntry *entry,
                                 int density, GenerationOutputs *outputs, bool copyIfFits) const;

private:
    static void warnUnreadable(SynchronizationProjectContext *context, const RefResourceFileEntry &entry);

    const WebImageUsage *mUsage;
};
