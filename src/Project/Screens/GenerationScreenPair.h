#pragma once

#include "Project/Screens/ScreenResponsive.h"

// One screen a generation run writes CSS for (the target), with the screen
// whose records supply the values (the source).
class GenerationScreenPair
{
public:
    GenerationScreenPair() = default;
    GenerationScreenPair(const ScreenResponsive &target, const ScreenResponsive &source);

    ScreenResponsive target() const { return mTarget; }
    ScreenResponsive source() const { return mSource; }

    // width(target) / width(source); 1.0 without a source or when a width is 0.
    double scaleFactor() const;
    bool isScaled() const;
    QString scaledPixels(double x) const;
    QString targetPixels() const;
    QString sourcePixels() const;

private:
    ScreenResponsive mTarget;
    ScreenResponsive mSource;
};
