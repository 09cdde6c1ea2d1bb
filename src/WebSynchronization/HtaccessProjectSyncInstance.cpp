/*
 * Builds a new generation object on this record at each call.
 */
#include "HtaccessProjectSyncInstance.h"

#include "WebSynchronization/HtaccessGenerationObject.h"

BaseGenerableObject *HtaccessProjectSyncInstance::createGenerationObject()
{
    return new HtaccessGenerationObject(this);
}
