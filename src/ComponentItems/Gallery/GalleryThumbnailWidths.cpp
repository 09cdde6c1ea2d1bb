#include "GalleryThumbnailWidths.h"

QList<int> thumbnailWidthChoices()
{
    QList<int> choices;
    for (int width = 20; width <= 170; width += 10)
        choices.append(width);
    return choices;
}

int snapThumbnailWidth(int value)
{
    const QList<int> choices = thumbnailWidthChoices();
    for (int choice : choices) {
        if (choice >= value)
            return choice;
    }
    return choices.first();
}
