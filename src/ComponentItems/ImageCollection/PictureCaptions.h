#pragma once

#include "ComponentItems/ImageCollection/DataItemSlideshowEntry.h"
#include "ComponentItems/ImageCollection/DataMultiLingualSlideShow.h"
#include "ComponentItems/ImageCollection/GalleryGraphicProperties.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingual.h"
#include "SmtDeportedBlockTextStyles.h"

#include <QList>

// What galleries and slideshows do alike with the captions of their
// pictures: the caption design of a new component, and the conversion of
// the plain captions older files kept per language.
class PictureCaptions
{
public:
    // A band of black at 70 %, and two caption blocks (title, description)
    // in white Arial.
    static void resetDesign(GalleryGraphicProperties &banner, SmtDeportedBlockTextStyles &styles);
    // Gives every entry a two-block caption holding, for each language of
    // the older records, its label as the title and its description as the
    // second block, inside the entry's link when it has one. The older
    // texts were plain: markup in them stays text.
    static void convertPlainCaptions(DatasMultilingual<DataMultiLingualSlideShow> &older,
                                     QList<DataItemSlideshowEntry> &entries);
};
