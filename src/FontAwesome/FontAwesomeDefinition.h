#pragma once

#include "FontAwesomeIconEntry.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Reads an icon catalogue file (see tools/faicons) into its entries, in the
// file's order (by name).
class FontAwesomeDefinition
{
public:
    // Both start afresh: false, with nothing read, for a missing file
    // (silently), an unreadable one or bytes that are no JSON (logged).
    bool loadJsonGFontFromFilePath(const QString &path);
    bool loadJsonGFontFromBynaryDatas(const QByteArray &bytes);

    bool isLoaded() const { return mLoaded; }
    QList<FontAwesomeIconEntry> entries() const { return mEntries; }

private:
    void reset();

    bool mLoaded = false;
    QList<FontAwesomeIconEntry> mEntries;
};
