#pragma once

#include "ComponentItems/HtmlCode/HtmlCode.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"

// The per-language record of a code zone: its visibility in the language,
// and a code record that is stored and copied but not published.
class DataMultiLingualHtml : public DatasMultilingualComp
{
    S_OBJECT(DataMultiLingualHtml)
public:
    HtmlCode &htmlCode() { return mHtml; }

    void sync() override;

private:
    HtmlCode mHtml;
};
