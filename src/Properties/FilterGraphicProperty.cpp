/*
 * Turns a list of graphic filters into CSS filter functions and syncs the list with its switch.
 */
#include "FilterGraphicProperty.h"

#include "SContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"

bool FilterGraphicProperty::hasType(int type) const
{
    for (const FilterGraphicsItem &item : mFilters) {
        if (item.type() == type)
            return true;
    }
    return false;
}

void FilterGraphicProperty::writeCss(CssBlock &block) const
{
    if (!mEnabled)
        return;
    for (const FilterGraphicsItem &item : mFilters) {
        const QString format = item.definition().cssFormat;
        // A colour rotation of 50 gives "hue-rotate(50deg)". The empty format of an unknown type
        // bypasses arg(), which would log a warning for lack of a %1.
        block.addFilter(format.isEmpty() ? QString() : format.arg(item.value()));
    }
}

void FilterGraphicProperty::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("enable"), mEnabled);
    c.sync(QStringLiteral("filters"), mFilters);
}
