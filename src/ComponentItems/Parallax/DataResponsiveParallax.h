#pragma once

#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "WebSynchronization/GenerationImages/WebImageUsage.h"

// The per-screen record of a parallax zone: the size at which that screen
// needs the zone's picture.
class DataResponsiveParallax : public DataResponsiveComp
{
    S_OBJECT(DataResponsiveParallax)
public:
    WebImageUsage &mainImageUsage() { return mMainImgUsage; }
    const WebImageUsage &mainImageUsage() const { return mMainImgUsage; }

    void sync() override;

private:
    WebImageUsage mMainImgUsage;
};
