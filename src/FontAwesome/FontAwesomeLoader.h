#pragma once

#include "FontAwesomeIconEntry.h"

#include <QList>
#include <QObject>

// The process-wide icon catalogue, read from ":/font_awesome/icons.json"
// once, on first use; safe from any thread.
class FontAwesomeLoader : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Reads the catalogue unless it was read before; false when it cannot be
    // read (the catalogue then stays empty).
    static bool load();
    // Copies the entry of the icon name into entry; false when the catalogue
    // has no such icon (entry is then left as it was).
    static bool findIcon(const QString &name, FontAwesomeIconEntry *entry);
    // Every icon, in the catalogue's order (by name).
    static QList<FontAwesomeIconEntry> icons();
};
