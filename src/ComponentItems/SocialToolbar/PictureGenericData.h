#pragma once

#include "ComponentItems/Image/WebImageSource.h"
#include "Properties/SvgImageRef.h"
#include "Serializable.h"

// A picture that is either a project picture or a vector icon of the icon catalogue.
class PictureGenericData : public Serializable
{
    S_OBJECT(PictureGenericData)
public:
    enum TypePicto { PICTO_RESOURCE = 0, PICTO_SVG = 1 };

    int typePicto() const { return mTypePicto; }
    void setTypePicto(int type) { mTypePicto = type; }
    WebImageSource &picto() { return mPicto; }
    const WebImageSource &picto() const { return mPicto; }
    SvgImageRef &svgPicto() { return mSvgPicto; }
    const SvgImageRef &svgPicto() const { return mSvgPicto; }
    // No picture of the chosen kind (always true for an unknown kind).
    bool isEmpty() const;

    void sync() override;

private:
    int mTypePicto = PICTO_RESOURCE;
    WebImageSource mPicto;
    SvgImageRef mSvgPicto;
};
