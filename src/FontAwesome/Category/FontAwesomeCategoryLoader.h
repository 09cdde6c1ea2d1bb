#pragma once

#include "FontAwesome/Category/FontAwesomeCategory.h"

#include <QList>

// A front end of the process-wide list of icon categories, read from
// ":/font_awesome/categories_converted.json". Each loader reads the file
// once, at its first use, and puts what it read in the shared list.
class FontAwesomeCategoryLoader
{
public:
    // False, logged, when the file cannot be read.
    bool load();
    // Loads, then gives every category by ascending key.
    QList<FontAwesomeCategory> categories();
    // Loads, then copies the first category whose key equals the key
    // regardless of case into category; false when there is none.
    bool findCategory(const QString &key, FontAwesomeCategory *category);

private:
    bool mLoaded = false;
};
