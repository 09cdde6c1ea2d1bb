#pragma once

#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"

// The per-language record of an image component: the picture's title.
class DataMultiLingualImage : public DatasMultilingualComp
{
    S_OBJECT(DataMultiLingualImage)
public:
    QString title() const { return mTitle; }
    void setTitle(const QString &title) { mTitle = title; }

    void sync() override;

private:
    QString mTitle;
};
