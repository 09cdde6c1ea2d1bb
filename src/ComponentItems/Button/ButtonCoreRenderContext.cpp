/*
 * Gathers what a button core needs to write its CSS: one entry per generated screen pair, with
 * size and rotation from the holder.
 */
#include "ButtonCoreRenderContext.h"

#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "DatasMultiPart/ScreenKey.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

ButtonCoreRenderContext ButtonCoreRenderContext::ofComponent(ItemGenerationContext *item, DataItemBase *holder,
                                                             ButtonCoreRespDatas *values)
{
    ButtonCoreRenderContext context(item);
    if (!item || !holder)
        return context;
    for (const GenerationScreenPair &pair : item->screenList()) {
        ButtonCoreScreenEntry entry(pair, values);
        // The holder is asked for the source screen's record. Without one the entry is still
        // appended, with an invalid size and rotation 0.
        if (DataResponsiveComp *record = holder->responsiveComp(ScreenKey(pair.source())))
            entry.setRespValues(record->geometry());
        context.mEntries.append(entry);
    }
    return context;
}
