#pragma once

#include "ComponentItems/Button/StateButtonProperty.h"
#include "Properties/CornerProperty.h"
#include "Properties/ShadowProperty.h"
#include "Properties/SimpleTextStyleProperty.h"
#include "Serializable.h"

// The style that buttons exchange: six keys of their data (rendering type,
// shadow, corners, label style, normal and hover states), so that reading a
// button's XML into this record keeps exactly the style, and reading this
// record's XML into a button changes only those members.
class ButtonStyleExchange : public Serializable
{
    S_OBJECT(ButtonStyleExchange)
public:
    int typeRendering() const { return mTypeRendering; }
    void setTypeRendering(int type) { mTypeRendering = type; }

    void sync() override;

private:
    int mTypeRendering = BUTTON_RENDERING_GRADIENT;
    ShadowProperty mShadow;
    CornerProperty mRadius;
    SimpleTextStyleProperty mTextButton;
    StateButtonProperty mStateNormal;
    StateButtonProperty mStateOver;
};
