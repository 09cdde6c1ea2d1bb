#pragma once

#include "FontSizes.h"
#include "Properties/SimpleTextStyleProperty.h"
#include "Properties/WColorRGBA.h"
#include "Serializable.h"
#include "SmtResponsiveValue_Int.h"

// The text look of a second-generation form's one-line and multi-line text
// inputs: text colour, font and font size (one value for every screen until
// the user asks for one per screen). The drop-down lists' and check inputs'
// styles start with the same members. A value type held by the form.
class CommonForm_LineEdit_StyleDatas : public Serializable
{
    S_OBJECT(CommonForm_LineEdit_StyleDatas)
public:
    // The text inputs' font size in pixels while the style gives none.
    static constexpr int DEFAULT_FONT_SIZE = 13;

    WColorRGBA &textColor() { return mColorText; }
    const WColorRGBA &textColor() const { return mColorText; }
    SimpleTextStyleProperty &textStyle() { return mTextProps; }
    const SimpleTextStyleProperty &textStyle() const { return mTextProps; }
    SmtResponsiveValue_Int &fontSize() { return mRespFontSize; }
    const SmtResponsiveValue_Int &fontSize() const { return mRespFontSize; }

    void sync() override;

private:
    WColorRGBA mColorText = WColorRGBA(Qt::black);
    SimpleTextStyleProperty mTextProps;
    SmtResponsiveValue_Int mRespFontSize{false, FontSizes::STORED_RANGE};
};
