#pragma once

#include "ComponentItems/Button/ButtonCoreMultilingualDatas.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"

// The per-language record of a button. Buttons of the first data version
// kept their label and tool tip here ("core_datas"); they are moved into the
// core once when read and kept here as read, so that the file writes them
// back unchanged. It has no class id: it is only ever read inside the map.
class DataMultiLingualButtonV2 : public DatasMultilingualComp
{
public:
    const ButtonCoreMultilingualDatas &coreDatas() const { return mCoreDatas; }

    void sync() override;

private:
    ButtonCoreMultilingualDatas mCoreDatas;
};
