#pragma once

#include "TrInputItem.h"

#include <QList>
#include <QMetaType>

class Project;

// What the check pass found: one input item per text and target language to
// translate, and the counts shown to the user. Travels by value between the
// dialog and the worker thread.
class InfoProcessingCheckTr
{
public:
    // The project to check; not owned.
    Project *project = nullptr;
    QList<TrInputItem> inputItems;
    // The out-of-date translations whose target holds a text written by hand
    // (SmtTextTranslatableItem::isWrittenByHand): kept unless the user agrees
    // to replace them, so left out of the counts below.
    QList<TrInputItem> handMadeItems;
    // Multilingual texts met.
    qint64 nbTexts = 0;
    // Texts that take part: allowed to be translated, with a reference text.
    qint64 nbMessages = 0;
    // Items in inputItems.
    qint64 nbTextsToTranslate = 0;
    // UTF-16 code units of the texts of those items.
    qint64 nbCharacters = 0;

    // Empties the items and zeroes the counts.
    void clear();
};

Q_DECLARE_METATYPE(InfoProcessingCheckTr)
