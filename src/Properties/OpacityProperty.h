#pragma once

#include "NumberRange.h"
#include "Serializable.h"

class CssBlock;

// The opacity of a component's element, in percent.
class OpacityProperty : public Serializable
{
    S_OBJECT(OpacityProperty)
public:
    // What the opacity slider accepts, in percent.
    static constexpr NumberRange VALUE_RANGE{0, 100};

    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool on) { mEnabled = on; }
    int &value() { return mValue; }
    int value() const { return mValue; }

    // "opacity" as a fraction of 1; nothing while disabled.
    void writeCss(CssBlock &block) const;

    void sync() override;

private:
    bool mEnabled = false;
    int mValue = 50;
};
