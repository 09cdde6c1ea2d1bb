#pragma once

#include "FontSizes.h"
#include "Serializable.h"
#include "SmtResponsiveValue_Int.h"

// The per-screen values of a button core: the label's font size.
class ButtonCoreRespDatas : public Serializable
{
    S_OBJECT(ButtonCoreRespDatas)
public:
    // The font size of a screen without a value.
    static const int DEFAULT_FONT_SIZE = 13;

    SmtResponsiveValue_Int &fontSize() { return mFontSize; }
    const SmtResponsiveValue_Int &fontSize() const { return mFontSize; }
    // The font size of the screen (by its key).
    int fontSizeForScreen(const QString &screenKey) const;

    void sync() override;

private:
    SmtResponsiveValue_Int mFontSize{false, FontSizes::STORED_RANGE};
};
