#pragma once

#include "DatasMultilingual/DatasMultilingualObject.h"

// The per-language texts of a page as older page documents stored them;
// read only, to fill the page's multilingual texts.
class DataMultiLingualPage : public DatasMultilingualObject
{
    S_OBJECT(DataMultiLingualPage)
public:
    QString title() const { return mTitle; }
    QString description() const { return mDescription; }
    QString customName() const { return mCustomName; }

    void sync() override;

private:
    QString mTitle;
    QString mDescription;
    QString mCustomName;
};
