#pragma once

#include <QString>

// What DataItemImage::writeImgTag writes: which of the component's pictures
// (0 the main one, 1 the roll-over one), its alternative text, the resource
// uid of the picture and the class of the element.
struct PictureTagRequest
{
    enum Kind { MAIN_PICTURE = 0, ROLL_OVER_PICTURE = 1 };

    int kind = MAIN_PICTURE;
    QString alt;
    QString resourceUid;
    QString cssClass;
};
