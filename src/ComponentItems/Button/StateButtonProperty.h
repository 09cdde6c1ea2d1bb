#pragma once

#include "ComponentItems/Image/WebImageSource.h"
#include "Properties/SvgImageRef.h"
#include "Properties/WColorRGBA.h"
#include "Properties/WGradient.h"
#include "Serializable.h"
#include "SmtResponsiveValue_Int.h"

#include <QColor>
#include <QSize>

class Project;
class RefResourceFileEntry;
class WebImageUsage;

// The rendering types that buttons and menu bars store ("type_rendering").
enum ButtonRenderingType {
    BUTTON_RENDERING_GLOSSY = 0,
    BUTTON_RENDERING_GRADIENT = 1,
    BUTTON_RENDERING_UNIFORM = 2
};

// One visual state of a button or a menu bar (the normal or the hover state):
// whether it is written at all, its background, the two colours of its double
// border ("halo"), the second colour of its gradient, its text colour and
// underline, and an optional picture before the label (a project picture or
// an icon of the icon catalogue) with its size. While "linked", the borders
// and the gradient colour follow the background (AutoButtonColors). A value
// type: assigning copies every member.
class StateButtonProperty : public Serializable
{
    S_OBJECT(StateButtonProperty)
public:
    // "type_picto": the kind of picture shown before the label.
    enum PictoType { PICTO_IMAGE = 0, PICTO_VECTOR = 1 };
    // The per-screen picture size of a screen without a value.
    static const int DEFAULT_PICTO_SIZE = 30;
    // What the picture's size fields accept: a share of the button's height
    // in percent, or a size in pixels per screen.
    static constexpr NumberRange PICTO_PERCENT_RANGE{5, 100};
    static constexpr NumberRange PICTO_SIZE_RANGE{0, 16000};

    bool &enabled() { return mEnabled; }
    bool isEnabled() const { return mEnabled; }
    WColorRGBA &backgroundColor() { return mColBg; }
    const WColorRGBA &backgroundColor() const { return mColBg; }
    bool &linked() { return mLinked; }
    bool isLinked() const { return mLinked; }
    WColorRGBA &firstBorderColor() { return mColBorder1; }
    const WColorRGBA &firstBorderColor() const { return mColBorder1; }
    WColorRGBA &secondBorderColor() { return mColBorder2; }
    const WColorRGBA &secondBorderColor() const { return mColBorder2; }
    WColorRGBA &gradientColor() { return mColGrad; }
    const WColorRGBA &gradientColor() const { return mColGrad; }
    WColorRGBA &textColor() { return mColText; }
    const WColorRGBA &textColor() const { return mColText; }
    bool &textUnderlined() { return mTextUnderlined; }
    bool isTextUnderlined() const { return mTextUnderlined; }
    int &pictoType() { return mTypePicto; }
    int pictoType() const { return mTypePicto; }
    WebImageSource &picto() { return mPicto; }
    const WebImageSource &picto() const { return mPicto; }
    SvgImageRef &svgPicto() { return mSvgPicto; }
    const SvgImageRef &svgPicto() const { return mSvgPicto; }
    // Picture height in percent of the button's height.
    int &pictoSize() { return mPictoSize; }
    int pictoSize() const { return mPictoSize; }
    // Picture size in pixels per screen.
    SmtResponsiveValue_Int &pictoSizeResp() { return mPictoSizeResp; }
    const SmtResponsiveValue_Int &pictoSizeResp() const { return mPictoSizeResp; }
    // The per-screen picture size of the screen (DEFAULT_PICTO_SIZE without a value).
    int pictoSizeForScreen(const QString &screenKey) const;

    // Background and the three derived colours fully transparent; no longer linked.
    void setTransparentColors();
    // Enabled, on that background with linked colours derived for the
    // rendering type, and white text.
    void setDefaultColors(const QColor &background, int renderingType);
    // The project picture the state shows before the label, and its pixel
    // size in natural; null (and an invalid size) when it shows none or the
    // project lacks it.
    RefResourceFileEntry *projectPicture(Project *project, QSize *natural) const;
    // The publication of that picture at side x side pixels at most: the
    // usage is cleared, then takes the picture and that size (an invalid
    // size for an SVG file, published as it is) when the project holds the
    // picture and the side is at least 1.
    void writePictureUsage(Project *project, int side, WebImageUsage *usage) const;

    // The state's gradient for a rendering type: from the background to the
    // gradient colour, between (0, 75) and (0, 95) for type 0, (0, 55) and
    // (0, 95) for type 1, the gradient's default points otherwise.
    static WGradient gradient(int renderingType, const StateButtonProperty &state);

    void sync() override;

private:
    bool mEnabled = true;
    WColorRGBA mColBg;
    bool mLinked = true;
    WColorRGBA mColBorder1;
    WColorRGBA mColBorder2;
    WColorRGBA mColGrad;
    WColorRGBA mColText;
    bool mTextUnderlined = false;
    int mTypePicto = PICTO_IMAGE;
    WebImageSource mPicto;
    SvgImageRef mSvgPicto;
    int mPictoSize = 80;
    SmtResponsiveValue_Int mPictoSizeResp{false, PICTO_SIZE_RANGE};
};
