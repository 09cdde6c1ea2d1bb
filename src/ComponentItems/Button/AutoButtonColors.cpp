/*
 * Derives border and gradient colours from the background alone, so compute has to run again
 * whenever the background or the rendering type changes.
 */
#include "AutoButtonColors.h"

void AutoButtonColors::compute(int renderingType, const WColorRGBA &background)
{
    // A grey of 90 gives 135 as lighter and 60 as darker.
    const QColor lighter = background.color().lighter(150);
    const QColor darker = background.color().darker(150);
    switch (renderingType) {
    case 0:
        firstBorder = background;
        secondBorder = WColorRGBA(lighter);
        gradient = WColorRGBA(lighter);
        break;
    case 1:
        firstBorder = WColorRGBA(darker);
        secondBorder = WColorRGBA(lighter);
        gradient = WColorRGBA(darker);
        break;
    case 2:
        firstBorder = WColorRGBA(darker);
        secondBorder = WColorRGBA(lighter);
        gradient = background;
        break;
    default:
        break;
    }
}
