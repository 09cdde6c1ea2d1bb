#pragma once

#include "ComponentItems/Forms/DataItemFormV2Input.h"

#include <QList>
#include <QStringList>

// The uids of the inputs, in order.
inline QStringList inputUids(const QList<DataItemFormV2Input *> &inputs)
{
    QStringList list;
    for (const DataItemFormV2Input *input : inputs)
        list << input->getUID();
    return list;
}
