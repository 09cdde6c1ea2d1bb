#pragma once

#include "Properties/ImageDisplayProperties.h"
#include "WebSynchronization/GenerationImages/WebResourceSource.h"

// A reference to an imported picture of the project ("uuid_res"; empty when
// no picture is chosen) with the way it fills its box.
class WebImageSource : public WebResourceSource
{
    S_OBJECT(WebImageSource)
public:
    ImageDisplayProperties &display() { return mDisplay; }
    const ImageDisplayProperties &display() const { return mDisplay; }

    void sync() override;

private:
    ImageDisplayProperties mDisplay;
};
