#pragma once

#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingual.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveVerticalComp.h"
#include "DatasMultiPart/DatasResponsive/DatasResponsive.h"

#include <QSize>

// A component spanning the whole page width from a vertical position, whose
// height grows with what the site fills it with at run time. It stores no
// size and no horizontal position, only one vertical position per screen;
// the editor shows it as a small handle left of the page. A page holds at
// most one of them, its templates included.
class DataFrameExtensible : public DataItemBase
{
    S_OBJECT(DataFrameExtensible)
public:
    // The size of the editor's handle.
    virtual QSize handleSize() const { return QSize(15, 15); }

    DataResponsiveVerticalComp *verticalData(const ScreenKey &key) { return mResp.get(key); }

    DatasResponsiveObject *responsiveData(const ScreenKey &key) override { return mResp.get(key); }
    void removeScreen(const ScreenResponsive &screen) override;
    DatasMultilingualObject *multilingualData(const LangKey &key) override { return mMlng.get(key); }
    QMap<ScreenResponsive, QSize> defaultSizes() const override;
    // Neither resized, rotated, made a banner nor floating.
    bool supportsFeature(int flag) const override;
    GraphicsItemEditor *createEditorItem() override;

    void sync() override;

private:
    DatasResponsive<DataResponsiveVerticalComp> mResp;
    DatasMultilingual<DatasMultilingualComp> mMlng;
};
