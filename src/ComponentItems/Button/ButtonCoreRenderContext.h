#pragma once

#include "ComponentItems/Button/ButtonCoreScreenEntry.h"

#include <QList>

class ButtonCoreRespDatas;
class DataItemBase;
class ItemGenerationContext;

// What a button core is handed to write a holder's button: the holder's
// generation context and one entry per generated screen, in the order of the
// generation's screen list. Lives for one call.
class ButtonCoreRenderContext
{
public:
    explicit ButtonCoreRenderContext(ItemGenerationContext *item = nullptr) : mItem(item) {}

    // The context of a holder component: one entry per screen pair of the
    // generation, from the holder's record of the pair's source screen
    // (created when missing), with the core's per-screen values.
    static ButtonCoreRenderContext ofComponent(ItemGenerationContext *item, DataItemBase *holder,
                                               ButtonCoreRespDatas *values);

    // Not owned; null writes nothing.
    ItemGenerationContext *item() const { return mItem; }
    QList<ButtonCoreScreenEntry> &entries() { return mEntries; }
    const QList<ButtonCoreScreenEntry> &entries() const { return mEntries; }

private:
    ItemGenerationContext *mItem;
    QList<ButtonCoreScreenEntry> mEntries;
};
