#pragma once

#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "WebSynchronization/GenerationImages/WebImageUsage.h"

// The per-screen record of an image component: how its main picture and
// its mouse-over picture are published on that screen.
class DataResponsiveImage : public DataResponsiveComp
{
    S_OBJECT(DataResponsiveImage)
public:
    WebImageUsage &mainImageUsage() { return mMainImgUsage; }
    WebImageUsage &overImageUsage() { return mOverImgUsage; }

    void sync() override;

private:
    WebImageUsage mMainImgUsage;
    WebImageUsage mOverImgUsage;
};
