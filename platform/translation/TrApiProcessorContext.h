#pragma once

#include "TrInputItem.h"
#include "TrOutputItem.h"

// One job of the translation pool: the text to translate, how (real or
// simulated, through which plug-in),
// and, once the pool has processed it, the result.
class TrApiProcessorContext
{
public:
    enum Mode { MODE_TRANSLATE = 1, MODE_SIMULATE = 2 };

    int mode = MODE_TRANSLATE;
    QString pluginKey;
    TrInputItem input;
    TrOutputItem output;
    // The user's service key, read by the plug-in's preparation. Held in
    // memory only: never saved, logged or shown.
    QString serviceKey;
    // Set by the pool once the job has been processed.
    bool done = false;
};
