/*
 * Leaves the property map untouched, so label() gives an empty string.
 */
#include "DefaultDelegateImageOrganize.h"

void DefaultDelegateImageOrganize::loadItemProperties(const QString xml, QMap<int, QVariant> *properties)
{
    Q_UNUSED(xml)
    Q_UNUSED(properties)
}
