/*
 * Loads an outline on the first miss and returns a reference into the hash; use it before
 * requesting another path, as an insertion may invalidate it.
 */
#include "TextWrappingShapeMaps.h"

const WrapOutline &TextWrappingShapeMaps::outlineForFile(const QString &path)
{
    auto found = mOutlines.find(path);
    if (found == mOutlines.end()) {
        WrapOutline outline;
        outline.load(path);
        found = mOutlines.insert(path, outline);
    }
    return found.value();
}
