#pragma once

#include "FilterGraphicDefinition.h"
#include "NumberRange.h"
#include "Serializable.h"

// One CSS filter function of a component and its amount; copied by value.
class FilterGraphicsItem : public Serializable
{
    S_OBJECT(FilterGraphicsItem)
public:
    // The kinds, as stored in "type".
    enum class Kind { Sepia = 1, GrayScale = 2, ColorRotation = 3, Saturation = 4, Negative = 5 };
    static constexpr int FIRST_TYPE = 1;
    static constexpr int LAST_TYPE = 5;

    FilterGraphicsItem() = default;
    FilterGraphicsItem(int type, int value) : mType(type), mValue(value) {}

    int type() const { return mType; }
    void setType(int type) { mType = type; }
    int value() const { return mValue; }
    void setValue(int value) { mValue = value; }

    // The kind's label, amounts and CSS format; a type outside 1..5 gives an
    // empty label and format, default 0 and maximum 100.
    static FilterGraphicDefinition definition(int type);
    FilterGraphicDefinition definition() const { return definition(mType); }
    // What the amount's slider accepts: 0 to the kind's maximum.
    NumberRange valueRange() const { return NumberRange(0, definition().maximum); }

    void sync() override;

private:
    int mType = 0;
    int mValue = 0;
};

Q_DECLARE_METATYPE(FilterGraphicsItem)
