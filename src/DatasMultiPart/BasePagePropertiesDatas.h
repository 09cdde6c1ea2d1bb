#pragma once

#include "ComponentItems/HtmlCode/HtmlCode.h"

// The custom code of a page or layer: in the head, at the end of the body,
// and at the very beginning of a PHP page (off until enabled).
class BasePagePropertiesDatas : public Serializable
{
    S_OBJECT(BasePagePropertiesDatas)
public:
    HtmlCode &htmlHead() { return mHtmlHead; }
    HtmlCode &htmlBodyEnd() { return mHtmlBodyEnd; }
    HtmlCode &phpPageBeginning() { return mPhpPageBeginning; }
    const HtmlCode &phpPageBeginning() const { return mPhpPageBeginning; }

    void sync() override;

private:
    HtmlCode mHtmlHead;
    HtmlCode mHtmlBodyEnd;
    HtmlCode mPhpPageBeginning = HtmlCode(false);
};
