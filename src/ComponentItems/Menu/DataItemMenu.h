#pragma once

#include "ComponentItems/Button/StateButtonProperty.h"
#include "ComponentItems/Menu/DataItemMenuEntry.h"
#include "ComponentItems/Menu/DataResponsiveMenu.h"
#include "ComponentItems/Menu/HamburgerMenuProperties.h"
#include "ComponentItems/Menu/StateOverSubMenuProperty.h"
#include "ComponentItems/Menu/StickyMenuProperties.h"
#include "ComponentItems/Menu/SubMenuProperties.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingual.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"
#include "DatasMultiPart/DatasResponsive/DatasResponsive.h"
#include "Properties/CornerProperty.h"
#include "Properties/ShadowProperty.h"
#include "Properties/SimpleTextStyleProperty.h"

#include <functional>

// The navigation menu: a tree of entries (labels with links, or the list of
// the site's languages) shown per screen as a bar with drop-down lists or
// collapsed behind a small-screen button, with the look of the bar, of its
// items and of the lists, and the sticky behaviour of bar and button.
class DataItemMenu : public DataItemBase
{
    S_OBJECT(DataItemMenu)
public:
    DataItemMenu();
    QList<DataItemMenuEntry> &entries() { return mEntries; }
    const QList<DataItemMenuEntry> &entries() const { return mEntries; }
    int renderingType() const { return mTypeRendering; }
    int &renderingType() { return mTypeRendering; }
    void setRenderingType(int type) { mTypeRendering = type; }
    ShadowProperty &shadow() { return mShadow; }
    CornerProperty &corner() { return mRadius; }
    SimpleTextStyleProperty &textStyle() { return mTextButton; }
    StateButtonProperty &normalState() { return mStateNormal; }
    StateOverSubMenuProperty &overState() { return mStateOver; }
    HamburgerMenuProperties &collapsedMenu() { return mXsProperties; }
    const HamburgerMenuProperties &collapsedMenu() const { return mXsProperties; }
    SubMenuProperties &subMenu() { return mSubMenu; }
    StickyMenuProperties &sticky() { return mSticky; }
    const StickyMenuProperties &sticky() const { return mSticky; }
    // The record of a screen; null when missing and the key does not create it.
    DataResponsiveMenu *responsiveMenu(const ScreenKey &key) { return mResp.get(key); }

    // The label of a "menu_presentation" value.
    static QString presentationLabel(int presentation);
    // Calls the visitor on every entry of the tree, parent before children.
    static void forEachEntry(QList<DataItemMenuEntry> &entries,
                             const std::function<void(DataItemMenuEntry &)> &visit);

    void generateHtml(ItemGenerationContext *context) override;
    void exploreChildren(SExplorer *explorer) override;
    DatasResponsiveObject *responsiveData(const ScreenKey &key) override { return mResp.get(key); }
    void removeScreen(const ScreenResponsive &screen) override;
    DatasMultilingualObject *multilingualData(const LangKey &key) override { return mMlng.get(key); }
    void collectResources(ResourceUsageCollector *collector) override;
    ComponentDescriptor descriptor() const override;
    ContentState contentState(const LangKey &key) const override;
    QByteArray defaultContent(const LangKey &key) const override;
    bool scaleFonts(const ScreenScaleRequest &request) override;
    QMap<ScreenResponsive, QSize> defaultSizes() const override;

    void sync() override;

private:
    // Reports the resources of the entries' links, children after their parent.
    static void collectEntryResources(QList<DataItemMenuEntry> &entries, ResourceUsageCollector *collector);
    // Moves the labels of a menu saved before they lived in the entries out
    // of its per-language records.
    void upgradeLabels(SContext &c);
    // The bar's own look on every screen and the colour of the small-screen icon.
    void writeBarCss(ItemGenerationContext *context, const QString &menuSelector);
    void fillDefaultContent(const QString &langCode);

    DatasResponsive<DataResponsiveMenu> mResp;
    DatasMultilingual<DatasMultilingualComp> mMlng;
    QList<DataItemMenuEntry> mEntries;
    int mTypeRendering = BUTTON_RENDERING_GRADIENT;
    ShadowProperty mShadow;
    CornerProperty mRadius;
    SimpleTextStyleProperty mTextButton;
    StateButtonProperty mStateNormal;
    StateOverSubMenuProperty mStateOver;
    HamburgerMenuProperties mXsProperties;
    SubMenuProperties mSubMenu;
    StickyMenuProperties mSticky;
};
