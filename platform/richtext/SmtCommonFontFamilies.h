#pragma once

#include <QStringList>

// The common font families every text editor offers after the project's
// web fonts, in the order they are offered.
class SmtCommonFontFamilies
{
public:
    static QStringList families();
};
