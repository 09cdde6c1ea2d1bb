#pragma once

#include "ComponentItems/HtmlCode/DataItemHtml.h"
#include "VrelkDataBaseComponent.h"

// Reads an old HTML code zone ("VrelkDataHtml"). Its code arrives switched
// off: the author turns it on after checking it.
class VrelkDataHtml : public VrelkDataBaseComponent
{
protected:
    void readElement(MapBasePageZq4 &page) override;
    QList<DataSerializableItem *> components() override { return {&mHtml}; }

private:
    DataItemHtml mHtml;
};
