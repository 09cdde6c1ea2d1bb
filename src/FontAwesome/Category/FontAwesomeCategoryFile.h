#pragma once

#include "FontAwesome/Category/FontAwesomeCategory.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Reads a categories file of the icon set (see tools/faicons; UTF-8, a
// byte-order mark accepted) into its categories, by ascending key.
class FontAwesomeCategoryFile
{
public:
    // Both start afresh: false, with nothing read, for a missing file
    // (silently), an unreadable one or bytes that are no JSON (logged).
    bool load(const QString &path);
    bool loadJsonFromBynaryDatas(const QByteArray &bytes);

    bool isLoaded() const { return mLoaded; }
    QList<FontAwesomeCategory> categories() const { return mCategories; }

private:
    void reset();

    bool mLoaded = false;
    QList<FontAwesomeCategory> mCategories;
};
