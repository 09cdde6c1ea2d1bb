#include "GenerationScreenPair.h"

#include "Project/Screens/CssNumberFormat.h"

GenerationScreenPair::GenerationScreenPair(const ScreenResponsive &target, const ScreenResponsive &source)
    : mTarget(target), mSource(source)
{}

double GenerationScreenPair::scaleFactor() const
{
    if (!mSource.isValid())
        return 1.0;
    return mSource.ratioTo(mTarget);
}

bool GenerationScreenPair::isScaled() const
{
    // Integer widths: the factor is exactly 1.0 when they are equal, and a
    // width-0 screen, which cannot be scaled, gives 1.0 too.
    return scaleFactor() != 1.0;
}

QString GenerationScreenPair::scaledPixels(double x) const
{
    return formatCssPixels(x * scaleFactor());
}

QString GenerationScreenPair::targetPixels() const
{
    return formatCssPixels(mTarget.width());
}

QString GenerationScreenPair::sourcePixels() const
{
    return formatCssPixels(mSource.width());
}
