#pragma once

#include "ComponentItems/Image/WebImageSource.h"
#include "Serializable.h"
#include "SmtTextContainerData.h"

// What a picture component shows while the pointer is over it: a second
// picture or, on the maker's machines, a text.
class RollOverProperty : public Serializable
{
    S_OBJECT(RollOverProperty)
public:
    // As stored in "type_effect".
    enum class Effect { ImageOverlay = 0, TextOverlay = 1 };

    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool on) { mEnabled = on; }
    // The stored overlay number (Effect for the known ones); no control of
    // the ordinary editor changes it.
    int typeEffect() const { return mTypeEffect; }
    void setTypeEffect(int type) { mTypeEffect = type; }
    WebImageSource &image() { return mImage; }
    const WebImageSource &image() const { return mImage; }
    SmtTextContainerData &text() { return mText; }
    const SmtTextContainerData &text() const { return mText; }

    void sync() override;

private:
    bool mEnabled = false;
    int mTypeEffect = 0;
    WebImageSource mImage;
    SmtTextContainerData mText;
};
