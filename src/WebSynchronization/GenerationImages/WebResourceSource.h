#pragma once

#include "WebSynchronization/BaseSynchronizableObject.h"

// A reference to an imported resource of the project (picture or file), by
// the resource's uid ("uuid_res").
class WebResourceSource : public BaseSynchronizableObject
{
    S_OBJECT(WebResourceSource)
};
