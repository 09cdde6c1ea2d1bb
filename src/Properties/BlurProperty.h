#pragma once

#include "NumberRange.h"
#include "Serializable.h"

class CssBlock;

// A blur of the whole element, its radius in pixels.
class BlurProperty : public Serializable
{
    S_OBJECT(BlurProperty)
public:
    // What the blur slider and field accept, in pixels.
    static constexpr NumberRange VALUE_RANGE{0, 15};

    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool on) { mEnabled = on; }
    int &value() { return mValue; }
    int value() const { return mValue; }

    // Appends the filter blur(Npx); nothing while disabled.
    void writeCss(CssBlock &block) const;

    void sync() override;

private:
    bool mEnabled = false;
    int mValue = 4;
};
