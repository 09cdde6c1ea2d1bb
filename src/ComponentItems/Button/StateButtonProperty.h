#pragma once

#include "Properties/WColorRGBA.h"
#include "Properties/WGradient.h"
#include "Serializable.h"

// One visual state of a button. Holds the two colours the shared colour
// helpers read: the background and the second colour of its gradient.
class StateButtonProperty : public Serializable
{
    S_OBJECT(StateButtonProperty)
public:
    WColorRGBA &backgroundColor() { return mColBg; }
    const WColorRGBA &backgroundColor() const { return mColBg; }
    WColorRGBA &gradientColor() { return mColGrad; }
    const WColorRGBA &gradientColor() const { return mColGrad; }

    // The state's gradient for a rendering type: from the background to the
    // gradient colour, between (0, 75) and (0, 95) for type 0, (0, 55) and
    // (0, 95) for type 1, the gradient's default points otherwise.
    static WGradient gradient(int renderingType, const StateButtonProperty &state);

    void sync() override;

private:
    WColorRGBA mColBg;
    WColorRGBA mColGrad;
};
