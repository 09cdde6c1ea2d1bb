#include "CssNumberFormat.h"

QString formatCssNumber(double x)
{
    return QString::number(x, 'g', 6);
}

QString formatCssPixels(double x)
{
    return formatCssNumber(x) + QLatin1String("px");
}
