/*
 * Connects the stored instance to the generator that writes its page.
 */
#include "PageSyncInstanceMultilangIndex.h"

#include "WebSynchronization/PageGenerationObjectMultilangIndex.h"

BaseGenerableObject *PageSyncInstanceMultilangIndex::createGenerationObject()
{
    return new PageGenerationObjectMultilangIndex(this);
}
