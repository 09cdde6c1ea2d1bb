#pragma once

#include "DatasMultiPart/PageData.h"
#include "MapBasePageZq4.h"

// Reads an old page file ("*.wpml") into a new page.
class MapPageZq4 : public MapBasePageZq4
{
public:
    using MapBasePageZq4::MapBasePageZq4;

    BasePageData *document() override { return &mPage; }
    void read(const QString &fileName) override;

private:
    void readProperties(const QString &fileName);

    PageData mPage;
};
