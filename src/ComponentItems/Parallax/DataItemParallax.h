#pragma once

#include "ComponentItems/Image/WebImageSource.h"
#include "ComponentItems/Parallax/DataResponsiveParallax.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingual.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"
#include "DatasMultiPart/DatasResponsive/DatasResponsive.h"
#include "LinkModel/EntityLink.h"
#include "Properties/ParallaxV2Property.h"
#include "WebSynchronization/GenerationImages/InterfaceImageContenair.h"

#include <memory>

class RefResourceFileEntry;

// The parallax zone: a box whose background picture moves at its own speed
// while the visitor scrolls. The site's parallax script reads the data
// attributes of the markup written for every screen; zones made by the
// first version keep the older markup and script. The editor paints the
// zone itself (its renderer imitates the effect while the view scrolls).
class DataItemParallax : public InterfaceImageContenair, public DataItemBase
{
    S_OBJECT(DataItemParallax)
public:
    // The version of the zones made now; older ones keep theirs.
    static constexpr int CURRENT_VERSION = 3;

    DataItemParallax();

    WebImageSource &image() { return mImg; }
    const WebImageSource &image() const { return mImg; }
    ParallaxV2Property &parallax() { return mParallax; }
    const ParallaxV2Property &parallax() const { return mParallax; }
    EntityLink &link() { return mLink; }
    // The record of a screen; null when missing and the key does not create it.
    DataResponsiveParallax *responsiveParallax(const ScreenKey &key) { return mResp.get(key); }
    // The picture scale as a factor, never below 1 (a damaged file may hold
    // any value).
    double scaleFactor() const;

    void updateImageUsages(SExplorerImagePage *explorer) override;
    void generateHtml(ItemGenerationContext *context) override;
    void exploreChildren(SExplorer *explorer) override;
    DatasResponsiveObject *responsiveData(const ScreenKey &key) override { return mResp.get(key); }
    void removeScreen(const ScreenResponsive &screen) override;
    DatasMultilingualObject *multilingualData(const LangKey &key) override { return mMlng.get(key); }
    // The picture, then what the link uses.
    void collectResources(ResourceUsageCollector *collector) override;
    ComponentDescriptor descriptor() const override;
    // Repaints the zone when the view scrolled and the zone moves on the
    // screen shown.
    bool onViewChanged(ViewChangeContext &context) override;
    // Banner mode besides the base features.
    bool supportsFeature(int flag) const override;
    // Empty until a picture is chosen.
    ContentState contentState(const LangKey &key) const override;
    ItemRenderer *renderer() override;

    void sync() override;

private:
    // The project's entry of the picture; null when it is not in the project.
    RefResourceFileEntry *pictureEntry(Project *project) const;
    // The wrapper and background of every generated screen.
    QString screensHtml(ItemGenerationContext *context, RefResourceFileEntry *picture);

    // Made by the editor on first use; none without an editor.
    std::shared_ptr<ItemRenderer> mRenderer;
    DatasResponsive<DataResponsiveParallax> mResp;
    DatasMultilingual<DatasMultilingualComp> mMlng;
    WebImageSource mImg;
    ParallaxV2Property mParallax;
    EntityLink mLink;
};
