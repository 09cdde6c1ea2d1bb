#pragma once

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

    int pageHeight() const { return mPageHeight; }
    void setPageHeight(int height) { mPageHeight = height; }

    void sync() override;

private:
    int mPageHeight = 1000;
};
