/*
 * Builds the ascending list of offered thumbnail sides and picks from it the side for a wanted
 * value.
 */
#include "GalleryThumbnailWidths.h"

#include "DataResponsiveGallery.h"

QList<int> thumbnailWidthChoices()
{
    QList<int> choices;
    for (int width = DataResponsiveGallery::THUMB_WIDTH_RANGE.bottom();
         width <= DataResponsiveGallery::THUMB_WIDTH_RANGE.top(); width += 10)
        choices.append(width);
    return choices;
}

int snapThumbnailWidth(int value)
{
    const QList<int> choices = thumbnailWidthChoices();
    // The list ascends, so the first match is the smallest that suffices: 45 gives 50.
    for (int choice : choices) {
        if (choice >= value)
            return choice;
    }
    return choices.first();
}
