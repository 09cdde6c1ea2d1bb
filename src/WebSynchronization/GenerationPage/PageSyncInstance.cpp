/*
 * Gives a page's publication record the generator that writes the page.
 */
#include "PageSyncInstance.h"

#include "PageGenerationObject.h"

BaseGenerableObject *PageSyncInstance::createGenerationObject()
{
    return new PageGenerationObject(this);
}
