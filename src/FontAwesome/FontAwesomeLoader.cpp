/*
 * Reads the icon catalogue from the resources once for the whole process and answers lookups from
 * it. An atomic flag tells readers that the list and its name index are complete, so they need no
 * lock. Loading must succeed once, through any loader, before findIcon can find anything.
 */
#include "FontAwesomeLoader.h"

#include "FontAwesomeDefinition.h"
#include "FontAwesomeResources.h"

#include <QAtomicInt>
#include <QHash>
#include <QMutex>

namespace {

// The process-wide catalogue. Written once, under the mutex, before the
// flag is set; only read afterwards.
struct IconCatalogue
{
    QMutex mutex;
    QAtomicInt loaded;
    QList<FontAwesomeIconEntry> icons;
    // The index of the first icon of each name in lower case.
    QHash<QString, int> indexOfName;
};

IconCatalogue &iconCatalogue()
{
    static IconCatalogue catalogue;
    return catalogue;
}

bool readIconCatalogue(IconCatalogue *catalogue)
{
    registerFontAwesomeResources();
    FontAwesomeDefinition definition;
    // A failed read leaves the catalogue untouched and the flag unset, so a later load tries
    // again.
    if (!definition.loadJsonGFontFromFilePath(QStringLiteral(":/font_awesome/icons.json")))
        return false;
    catalogue->icons = definition.entries();
    for (int i = 0; i < catalogue->icons.size(); ++i) {
        const QString key = catalogue->icons.at(i).name().toLower();
        if (!catalogue->indexOfName.contains(key))
            catalogue->indexOfName.insert(key, i);
    }
    return true;
}

} // namespace

bool FontAwesomeLoader::load()
{
    IconCatalogue &catalogue = iconCatalogue();
    if (!catalogue.loaded.loadAcquire()) {
        QMutexLocker locker(&catalogue.mutex);
        // The flag is checked again under the mutex because another thread may have finished
        // loading while this one waited. The release store pairs with the acquire loads, making
        // the filled list visible to whoever sees the flag set.
        if (!catalogue.loaded.loadAcquire() && readIconCatalogue(&catalogue))
            catalogue.loaded.storeRelease(1);
    }
    mLoaded = catalogue.loaded.loadAcquire() != 0;
    return mLoaded;
}

bool FontAwesomeLoader::findIcon(const QString &name, FontAwesomeIconEntry *entry) const
{
    const IconCatalogue &catalogue = iconCatalogue();
    // This lookup does not load by itself, unlike allIconNames.
    if (!catalogue.loaded.loadAcquire())
        return false;
    const auto it = catalogue.indexOfName.constFind(name.toLower());
    if (it == catalogue.indexOfName.constEnd())
        return false;
    *entry = catalogue.icons.at(*it);
    return true;
}

QStringList FontAwesomeLoader::allIconNames()
{
    QStringList names;
    if (!load())
        return names;
    for (const FontAwesomeIconEntry &entry : qAsConst(iconCatalogue().icons))
        names.append(entry.name());
    return names;
}
