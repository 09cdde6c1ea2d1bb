#pragma once

#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"

// The per-screen record of a menu: shown as a bar or collapsed behind the
// small-screen button, and the font sizes of its items and lists.
class DataResponsiveMenu : public DataResponsiveComp
{
    S_OBJECT(DataResponsiveMenu)
public:
    // "menu_presentation": any value but PRESENTATION_COLLAPSED shows a bar.
    enum Presentation { PRESENTATION_HORIZONTAL = 0, PRESENTATION_COLLAPSED = 2 };

    int presentation() const { return mPresentation; }
    void setPresentation(int presentation) { mPresentation = presentation; }
    bool isCollapsed() const { return mPresentation == PRESENTATION_COLLAPSED; }
    // Pixel sizes of the top-level items, of the drop-down lists and of the
    // collapsed menu's list.
    int &fontSize() { return mFontSize; }
    int fontSize() const { return mFontSize; }
    int &subMenuFontSize() { return mSubMenuFontSize; }
    int subMenuFontSize() const { return mSubMenuFontSize; }
    int &collapsedFontSize() { return mCollapsedFontSize; }
    int collapsedFontSize() const { return mCollapsedFontSize; }

    void sync() override;

private:
    int mPresentation = PRESENTATION_HORIZONTAL;
    int mFontSize = 12;
    int mSubMenuFontSize = 16;
    int mCollapsedFontSize = 20;
};
