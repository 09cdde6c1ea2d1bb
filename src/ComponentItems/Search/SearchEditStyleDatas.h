#pragma once

#include "Properties/SimpleTextStyleProperty.h"
#include "Properties/WColorRGBA.h"
#include "Serializable.h"
#include "SmtResponsiveValue_Int.h"

// The look of the search field's text: colour, font and size per screen.
class SearchEditStyleDatas : public Serializable
{
    S_OBJECT(SearchEditStyleDatas)
public:
    // The size a screen without a size of its own shows.
    static constexpr int DEFAULT_FONT_SIZE = 13;

    WColorRGBA &textColor() { return mColorText; }
    const WColorRGBA &textColor() const { return mColorText; }
    SimpleTextStyleProperty &textProperties() { return mTextProps; }
    const SimpleTextStyleProperty &textProperties() const { return mTextProps; }
    SmtResponsiveValue_Int &fontSize() { return mRespFontSize; }
    const SmtResponsiveValue_Int &fontSize() const { return mRespFontSize; }

    void sync() override;

private:
    WColorRGBA mColorText = WColorRGBA(Qt::black);
    SimpleTextStyleProperty mTextProps;
    // One size for every screen until the user gives a screen its own.
    SmtResponsiveValue_Int mRespFontSize;
};
