#pragma once

#include "DataItemGeometry.h"
#include "DatasResponsive/DatasResponsiveObject.h"
#include "NumberRange.h"

// The per-screen record of a page or template layer: its height on that screen.
class PageResponsiveData : public DatasResponsiveObject
{
    S_OBJECT(PageResponsiveData)
public:
    // The heights, in pixels, a user can give a page.
    static constexpr int MIN_PAGE_HEIGHT = 100;
    static constexpr int MAX_PAGE_HEIGHT = 30000;
    static constexpr NumberRange PAGE_HEIGHT_RANGE{MIN_PAGE_HEIGHT, MAX_PAGE_HEIGHT};
    // The heights the program itself may store: a page carried over to a
    // wider screen, or stretched down to its lowest component by the height
    // bar or by that carry-over, can end wherever a component can; the bar
    // dragged up on a page without components stores 0. Reading fits a
    // height into these, and positions taken on a page (guides, anchors)
    // lie within them as well.
    static constexpr NumberRange STORED_HEIGHT_RANGE{0, DataItemGeometry::LOWEST_BOTTOM};

    int pageHeight() const { return mPageHeight; }
    void setPageHeight(int height) { mPageHeight = height; }

    void sync() override;

private:
    int mPageHeight = 1000;
};
