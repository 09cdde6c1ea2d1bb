/*
 * Exchanges the page tree's sort type, a plain integer, with the project document.
 */
#include "ProjectPageViewSettings.h"

#include "SContext.h"

void ProjectPageViewSettings::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("type_page_sorting"), mTypePageSorting);
}
