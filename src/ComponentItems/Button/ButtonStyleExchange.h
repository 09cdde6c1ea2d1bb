#pragma once

#include "SXmlSubtree.h"
#include "Serializable.h"

// The style the button components exchange: six keys of their core data, so
// that reading core-data XML into this record keeps exactly the style, and
// reading this record's XML into core data changes only those members. The
// property records are kept as their XML until their classes exist here.
class ButtonStyleExchange : public Serializable
{
    S_OBJECT(ButtonStyleExchange)
public:
    int typeRendering() const { return mTypeRendering; }
    void setTypeRendering(int type) { mTypeRendering = type; }

    void sync() override;

private:
    int mTypeRendering = 1;
    SXmlSubtree mShadow;
    SXmlSubtree mRadius;
    SXmlSubtree mTextButton;
    SXmlSubtree mStateNormal;
    SXmlSubtree mStateOver;
};
