#pragma once

// The numbers a field accepts, from minimum to maximum included. A field of
// the inspector takes its range from such a constant; the reading of the
// number it edits fits what it reads into the range of everything the
// program itself may store there (SContext::fitNumber): the field's own, or
// a wider one where the program derives values beyond it.
class NumberRange
{
public:
    constexpr NumberRange(double minimum, double maximum) : mMinimum(minimum), mMaximum(maximum) {}

    constexpr double minimum() const { return mMinimum; }
    constexpr double maximum() const { return mMaximum; }
    // The bounds of a field of whole numbers.
    constexpr int bottom() const { return int(mMinimum); }
    constexpr int top() const { return int(mMaximum); }

    // The whole numbers that a value of the range becomes when it is scaled
    // by any factor from 1 / ratio to ratio (ratio at least 1) and rounded
    // to the nearest, halves up, as a scaled size or font size is.
    constexpr NumberRange widenedBy(double ratio) const
    {
        return NumberRange(roundedHalfUp(lowest(mMinimum, ratio)), roundedHalfUp(highest(mMaximum, ratio)));
    }

    // The range stretched to hold the value, so that a field shows a number
    // the program wrote beyond what it accepts when typed.
    constexpr NumberRange including(double value) const
    {
        return NumberRange(value < mMinimum ? value : mMinimum, value > mMaximum ? value : mMaximum);
    }

    // The number of the range nearest to the value; a value that is not a
    // number gives the fallback.
    constexpr double fit(double value, double fallback) const
    {
        if (value != value)
            return fallback;
        return value < mMinimum ? mMinimum : (value > mMaximum ? mMaximum : value);
    }

private:
    static constexpr double lowest(double value, double ratio)
    {
        return value < 0 ? value * ratio : value / ratio;
    }
    static constexpr double highest(double value, double ratio)
    {
        return value < 0 ? value / ratio : value * ratio;
    }
    static constexpr double roundedHalfUp(double value)
    {
        const double shifted = value + 0.5;
        const double whole = double((long long)(shifted));
        return whole > shifted ? whole - 1 : whole;
    }

    double mMinimum;
    double mMaximum;
};
