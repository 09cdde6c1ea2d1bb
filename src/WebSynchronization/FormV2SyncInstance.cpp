#include "FormV2SyncInstance.h"

#include "WebSynchronization/FormV2GenerationObject.h"

BaseGenerableObject *FormV2SyncInstance::createGenerationObject()
{
    return new FormV2GenerationObject(this);
}
