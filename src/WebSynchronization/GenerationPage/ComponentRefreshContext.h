#pragma once

#include "WebSynchronization/GenerationPage/InternalHtmlInjection.h"

// What an editor web view is asked to refresh of a component. With the
// refresh flag set (the default) only the component's styles and scripts
// are sent and its markup stays; with the flag clear its regenerated markup
// replaces the one shown. The injection reaches the HTML generation as is.
struct ComponentRefreshContext
{
    bool refresh = true;
    InternalHtmlInjection injection;
};
