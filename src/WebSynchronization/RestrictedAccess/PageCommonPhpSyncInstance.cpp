/*
 * Creates a new generator of the common PHP file at each call and keeps no pointer to it.
 */
#include "PageCommonPhpSyncInstance.h"

#include "PageCommonPhpGenerationObject.h"

BaseGenerableObject *PageCommonPhpSyncInstance::createGenerationObject()
{
    return new PageCommonPhpGenerationObject(this);
}
