#pragma once

#include "BaseSynchronizableObject.h"

// The publication record of the site's root language index page.
class PageSyncInstanceMultilangIndex : public BaseSynchronizableObject
{
    S_OBJECT(PageSyncInstanceMultilangIndex)
public:
    // A PageGenerationObjectMultilangIndex writing the page.
    BaseGenerableObject *createGenerationObject() override;
};
