#pragma once

#include "FontAwesomeIconEntry.h"

#include <QObject>
#include <QStringList>

// A front end of the process-wide icon catalogue, read from
// ":/font_awesome/icons.json" by the first loader that loads and kept until
// the process ends. Any number of loaders may exist, on any thread; they all
// share the one catalogue, which they only read once it is loaded.
class FontAwesomeLoader : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool isLoaded() const { return mLoaded; }
    // Copies the entry of the icon name (matched regardless of case) into
    // entry; false, entry untouched, when the catalogue has no such icon or
    // is not loaded (it does not load: call load first).
    bool findIcon(const QString &name, FontAwesomeIconEntry *entry) const;
    // Loads, then gives the names of every icon in the catalogue's order.
    QStringList allIconNames();

public slots:
    // Reads the catalogue unless it was read before; false when it cannot be
    // read (the catalogue then stays empty and a later load tries again).
    bool load();

private:
    bool mLoaded = false;
};
