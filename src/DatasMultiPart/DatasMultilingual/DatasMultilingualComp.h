#pragma once

#include "DatasMultilingualObject.h"

// The per-language record of a component: whether it shows in that language.
class DatasMultilingualComp : public DatasMultilingualObject
{
    S_OBJECT(DatasMultilingualComp)
public:
    bool isVisibleInLanguage() const { return mVisLng; }
    void setVisibleInLanguage(bool visible) { mVisLng = visible; }

    void sync() override;

private:
    bool mVisLng = true;
};
