#pragma once

#include "Serializable.h"

// How texts wrap around a component.
class TextWrappingProperties : public Serializable
{
    S_OBJECT(TextWrappingProperties)
public:
    enum TypeWrap {
        WRAPPING_NONE = 0,
        // Texts avoid the component's box.
        WRAPPING_RECTANGLE = 1,
        // Texts avoid the visible pixels of an image component's picture.
        WRAPPING_ALPHA = 2
    };

    int typeWrap() const { return mTypeWrap; }
    void setTypeWrap(int type) { mTypeWrap = type; }

    void sync() override;

private:
    int mTypeWrap = WRAPPING_NONE;
};
