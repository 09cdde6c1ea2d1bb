#pragma once

#include "DevOptionsProperty.h"
#include "Serializable.h"

// Developer options and floating mode of a component.
class ExtraHtmlProperty : public Serializable
{
    S_OBJECT(ExtraHtmlProperty)
public:
    DevOptionsProperty &devOptions() { return mDevOptions; }
    const DevOptionsProperty &devOptions() const { return mDevOptions; }
    // Whether the component is fixed in the browser window.
    bool isFloat() const { return mFloat; }
    void setFloat(bool on) { mFloat = on; }

    void sync() override;

private:
    DevOptionsProperty mDevOptions;
    bool mFloat = false;
};
