#pragma once

#include "WebResourceSource.h"

// A reference to an imported file of the project. Files are published from
// the resource referential, so the reference generates nothing itself.
class WebFileSource : public WebResourceSource
{
    S_OBJECT(WebFileSource)
public:
    bool isEmpty() const { return isUuidResEmpty(); }
};
