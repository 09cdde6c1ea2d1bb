#pragma once

#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"

// The per-language record of a check input in files of the first data
// version: its visible label. Read only to move the label into the input's
// multilingual text, and written back as read.
class DataMultiLingualFormV2_BaseCheck : public DatasMultilingualComp
{
    S_OBJECT(DataMultiLingualFormV2_BaseCheck)
public:
    QString label() const { return mLabel; }

    void sync() override;

private:
    QString mLabel;
};
