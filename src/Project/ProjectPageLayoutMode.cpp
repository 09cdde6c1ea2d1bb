#include "ProjectPageLayoutMode.h"

// The pixel and grid modes exist only in the developer mode, which this build
// does not have.
bool isProjectClassicMode()
{
    return true;
}

bool isProjectClassicOrPixelMode()
{
    return true;
}

bool isProjectGridMode()
{
    return false;
}
