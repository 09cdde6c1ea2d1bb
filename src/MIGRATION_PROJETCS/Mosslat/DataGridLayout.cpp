/*
 * Syncs the page's top-level boxes as one list under "boxes".
 */
#include "DataGridLayout.h"

#include "SContext.h"

void DataGridLayout::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("boxes"), mBoxes);
}
