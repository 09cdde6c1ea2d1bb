#pragma once

#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "WebSynchronization/GenerationImages/WebImageUsage.h"

// The per-screen record of a colour zone: the size at which that screen
// needs the fill picture.
class DataResponsiveColor : public DataResponsiveComp
{
    S_OBJECT(DataResponsiveColor)
public:
    WebImageUsage &mainImageUsage() { return mMainImgUsage; }
    const WebImageUsage &mainImageUsage() const { return mMainImgUsage; }

    void sync() override;

private:
    WebImageUsage mMainImgUsage;
};
