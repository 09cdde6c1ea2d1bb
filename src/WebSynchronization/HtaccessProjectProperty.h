#pragma once

#include "ComponentItems/HtmlCode/HtmlCode.h"
#include "Serializable.h"

// The user's ".htaccess" directives; the code record's enabled flag switches
// the file on and off.
class HtaccessProjectProperty : public Serializable
{
    S_OBJECT(HtaccessProjectProperty)
public:
    HtaccessProjectProperty();

    HtmlCode &content() { return mContent; }
    const HtmlCode &content() const { return mContent; }
    // Whether the online shop's clean-URL rewrite block precedes the directives.
    bool isEcwidCleanUrlActivated() const { return mActivateEcwidCleanUrl; }
    void setEcwidCleanUrlActivated(bool on) { mActivateEcwidCleanUrl = on; }

    void sync() override;

private:
    HtmlCode mContent;
    bool mActivateEcwidCleanUrl = false;
};
