#pragma once

#include <QImage>
#include <QRect>

// The smallest rectangle holding every pixel of the image that matches, in
// item coordinates: the image's centre is the item's origin.
template<class Match> QRect matchingRect(const QImage &image, Match match)
{
    QRect found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (match(image.pixelColor(x, y)))
                found |= QRect(x, y, 1, 1);
        }
    }
    return found.translated(-image.width() / 2, -image.height() / 2);
}
