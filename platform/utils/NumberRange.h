#pragma once

// The numbers a field accepts, from minimum to maximum included. A field of
// the inspector and the reading of the number it edits take their range
// from the same constant, so that a document holds only what a user could
// have typed (SContext fits what it reads into the range).
class NumberRange
{
public:
    constexpr NumberRange(double minimum, double maximum) : mMinimum(minimum), mMaximum(maximum) {}

    constexpr double minimum() const { return mMinimum; }
    constexpr double maximum() const { return mMaximum; }
    // The bounds of a field of whole numbers.
    constexpr int bottom() const { return int(mMinimum); }
    constexpr int top() const { return int(mMaximum); }

    // The number of the range nearest to the value; a value that is not a
    // number gives the fallback.
    constexpr double fit(double value, double fallback) const
    {
        if (value != value)
            return fallback;
        return value < mMinimum ? mMinimum : (value > mMaximum ? mMaximum : value);
    }

private:
    double mMinimum;
    double mMaximum;
};
