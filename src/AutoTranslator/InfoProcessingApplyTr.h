#pragma once

#include "TrApiProcessorContext.h"

#include <QList>
#include <QMetaType>

class Project;

// The jobs the translation pool processed, to write into the project.
// Travels by value between the dialog and the worker thread.
class InfoProcessingApplyTr
{
public:
    // Not owned.
    Project *project = nullptr;
    QList<TrApiProcessorContext> contexts;
};

Q_DECLARE_METATYPE(InfoProcessingApplyTr)
