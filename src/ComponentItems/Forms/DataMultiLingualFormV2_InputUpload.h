#pragma once

#include "ComponentItems/Button/ButtonCoreMultilingualDatas.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"

// The per-language record of an upload input. Inputs of the first data
// version kept their button's label and tool tip here ("button_mlang"); they
// are moved into the button core once when read and kept here as read, so
// that the file writes them back unchanged. It has no class id: it is only
// ever read inside the map.
class DataMultiLingualFormV2_InputUpload : public DatasMultilingualComp
{
public:
    const ButtonCoreMultilingualDatas &buttonTexts() const { return mButtonMlang; }
    ButtonCoreMultilingualDatas &buttonTexts() { return mButtonMlang; }

    void sync() override;

private:
    ButtonCoreMultilingualDatas mButtonMlang;
};
