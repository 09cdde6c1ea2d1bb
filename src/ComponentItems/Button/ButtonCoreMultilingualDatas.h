#pragma once

#include "Serializable.h"

// The label and tool tip of a button in one language, as plain strings: the
// texts that the per-language records of button holders carried before the
// texts moved into the core (ButtonV2CoreMultilingualDatas). The holders
// embed it under their own keys.
class ButtonCoreMultilingualDatas : public Serializable
{
    S_OBJECT(ButtonCoreMultilingualDatas)
public:
    QString label() const { return mLabel; }
    void setLabel(const QString &label) { mLabel = label; }
    QString tooltip() const { return mTooltip; }
    void setTooltip(const QString &tooltip) { mTooltip = tooltip; }

    void sync() override;

private:
    QString mLabel;
    QString mTooltip;
};
