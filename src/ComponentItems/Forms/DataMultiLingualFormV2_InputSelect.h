#pragma once

#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"

// The per-language record of a drop-down list in files of the first data
// version: the entries, one per line. Read only to move them into the
// list's texts, and written back as read.
class DataMultiLingualFormV2_InputSelect : public DatasMultilingualComp
{
    S_OBJECT(DataMultiLingualFormV2_InputSelect)
public:
    QString elements() const { return mElements; }
    void setElements(const QString &elements) { mElements = elements; }

    void sync() override;

private:
    QString mElements;
};
