#pragma once

#include "DatasMultiPart/PageTemplateData.h"
#include "MapBasePageZq4.h"

// Reads an old template file ("*.wtml") into a new template; its page
// background is kept for the pages that use it.
class MapTemplatePageZq4 : public MapBasePageZq4
{
public:
    using MapBasePageZq4::MapBasePageZq4;

    BasePageData *document() override { return &mTemplate; }
    void read(const QString &fileName) override;

private:
    PageTemplateData mTemplate;
};
