#pragma once

#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingRespProperties.h"
#include "DataResponsiveVisibilityComp.h"
#include "DatasMultiPart/DataItemGeometry.h"
#include "Properties/FloatingModeProperty.h"

// The per-screen record of a component: its geometry, text wrapping and
// floating mode on that screen. Every kind's per-screen record derives from it.
class DataResponsiveComp : public DataResponsiveVisibilityComp
{
    S_OBJECT(DataResponsiveComp)
public:
    DataItemGeometry &geometry() { return mGeo; }
    const DataItemGeometry &geometry() const { return mGeo; }
    TextWrappingRespProperties &textWrap() { return mTextWrap; }
    FloatingModeProperty &floatProperties() { return mFloatProperties; }
    const FloatingModeProperty &floatProperties() const { return mFloatProperties; }

    void sync() override;

private:
    DataItemGeometry mGeo;
    TextWrappingRespProperties mTextWrap;
    FloatingModeProperty mFloatProperties;
};
