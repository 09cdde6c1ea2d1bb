#pragma once

#include "Serializable.h"
#include "SmtParagraphStyle.h"

// The paragraph style of a rich text.
class SmtParagraphStyleWrapper : public Serializable
{
    S_OBJECT(SmtParagraphStyleWrapper)
public:
    SmtParagraphStyle &paragraphStyle() { return mStyle; }
    const SmtParagraphStyle &paragraphStyle() const { return mStyle; }
    // The margin between text and box, per screen key.
    const SmtResponsiveValue_Int &responsiveMargin() const { return mStyle.margin(); }

    void sync() override;

private:
    SmtParagraphStyle mStyle;
};
