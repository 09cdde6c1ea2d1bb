#pragma once

#include "ComponentItems/Button/ButtonCoreMultilingualDatas.h"
#include "Serializable.h"
#include "SmtMultiLangTextItem.h"

// The texts of a button core, one per site language: its label and its tool tip.
class ButtonV2CoreMultilingualDatas : public Serializable
{
    S_OBJECT(ButtonV2CoreMultilingualDatas)
public:
    SmtMultiLangTextItem &label() { return mLabel; }
    const SmtMultiLangTextItem &label() const { return mLabel; }
    SmtMultiLangTextItem &tooltip() { return mTooltip; }
    const SmtMultiLangTextItem &tooltip() const { return mTooltip; }

    // Takes the language's label and tool tip from a record of an older
    // file, each only when it is not empty.
    void takeLegacyTexts(const QString &code, const ButtonCoreMultilingualDatas &texts);

    void sync() override;

private:
    SmtMultiLangTextItem mLabel;
    SmtMultiLangTextItem mTooltip;
};
