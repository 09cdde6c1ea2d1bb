#pragma once

#include "Serializable.h"

// Whether a click on an image component opens its own picture in the site's
// lightbox; edited by the link tab together with the component's link.
class ImageLightboxProperty : public Serializable
{
    S_OBJECT(ImageLightboxProperty)
public:
    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool on) { mEnabled = on; }

    void sync() override;

private:
    bool mEnabled = false;
};
