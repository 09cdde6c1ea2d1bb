#pragma once

#include "DatasResponsive/DatasResponsiveObject.h"

// The per-screen record of a page or template layer: its height on that screen.
class PageResponsiveData : public DatasResponsiveObject
{
    S_OBJECT(PageResponsiveData)
public:
    int pageHeight() const { return mPageHeight; }
    void setPageHeight(int height) { mPageHeight = height; }

    void sync() override;

private:
    int mPageHeight = 1000;
};
