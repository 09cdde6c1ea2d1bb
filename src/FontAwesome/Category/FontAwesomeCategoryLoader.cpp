/*
 * Fills one mutex-guarded list, shared by the whole process, from a built-in resource and gives
 * out copies of it. Each loader remembers only whether it has loaded; the categories themselves
 * are in the shared list.
 */
#include "FontAwesomeCategoryLoader.h"

#include "FontAwesome/Category/FontAwesomeCategoryFile.h"
#include "FontAwesome/FontAwesomeResources.h"
#include "LogRecord.h"

#include <QMutex>

namespace {

const QString CATEGORIES_PATH = QStringLiteral(":/font_awesome/categories_converted.json");

// The process-wide list, replaced by each loader that loads.
struct CategoryList
{
    QMutex mutex;
    QList<FontAwesomeCategory> categories;
};

CategoryList &categoryList()
{
    static CategoryList list;
    return list;
}

} // namespace

bool FontAwesomeCategoryLoader::load()
{
    if (mLoaded)
        return true;
    // The path lies in the Qt resources, so they are registered before the file is opened.
    registerFontAwesomeResources();
    FontAwesomeCategoryFile file;
    if (!file.load(CATEGORIES_PATH)) {
        // The loaded flag stays false here, so the next call tries again.
        LOG_RECORD(LogRecord::Failure) << "file " + CATEGORIES_PATH;
        return false;
    }
    CategoryList &list = categoryList();
    // Parsing is already done, so the lock covers only the replacement.
    QMutexLocker locker(&list.mutex);
    list.categories = file.categories();
    mLoaded = true;
    return true;
}

QList<FontAwesomeCategory> FontAwesomeCategoryLoader::categories()
{
    load();
    CategoryList &list = categoryList();
    QMutexLocker locker(&list.mutex);
    return list.categories;
}

// Searches a copy, so no lock is held while comparing; without a match the output is left
// untouched.
bool FontAwesomeCategoryLoader::findCategory(const QString &key, FontAwesomeCategory *category)
{
    for (const FontAwesomeCategory &found : categories()) {
        if (found.key().compare(key, Qt::CaseInsensitive) == 0) {
            *category = found;
            return true;
        }
    }
    return false;
}
