#pragma once

#include "ComponentItems/Image/DataResponsiveImage.h"
#include "ComponentItems/Image/WebImageSource.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingual.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"
#include "DatasMultiPart/DatasResponsive/DatasResponsive.h"
#include "WebSynchronization/GenerationImages/InterfaceImageContenair.h"

// The image component: one picture of the project's resources shown in a
// box, with its per-screen and per-language records.
class DataItemImage : public InterfaceImageContenair, public DataItemBase
{
    S_OBJECT(DataItemImage)
public:
    DataItemImage() = default;

    // The main picture.
    WebImageSource &image() { return mImg; }

    DatasResponsiveObject *responsiveData(const ScreenKey &key) override { return mResp.get(key); }
    void removeScreen(const ScreenResponsive &screen) override { mResp.remove(screen); }
    DatasMultilingualObject *multilingualData(const LangKey &key) override { return mMlng.get(key); }
    void collectResources(ResourceUsageCollector *collector) override;

    // The inspector's tabs of any component, under the kind's icon and name.
    ComponentDescriptor descriptor() const override;

    void sync() override;

private:
    DatasResponsive<DataResponsiveImage> mResp;
    DatasMultilingual<DatasMultilingualComp> mMlng;
    WebImageSource mImg;
};
