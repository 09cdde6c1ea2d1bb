#pragma once

#include "ComponentItems/Menu/DataItemMenuEntryLocalized.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"

#include <QMap>

// The per-language record of menus saved before the labels moved into the
// entries: the label of each entry in that language, by entry uid. Only
// read, to upgrade them.
class DataMultiLingualMenu : public DatasMultilingualComp
{
    S_OBJECT(DataMultiLingualMenu)
public:
    const QMap<QString, DataItemMenuEntryLocalized> &entries() const { return mEntries; }

    void sync() override;

private:
    QMap<QString, DataItemMenuEntryLocalized> mEntries;
};
