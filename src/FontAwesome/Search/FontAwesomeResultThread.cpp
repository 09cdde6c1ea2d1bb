/*
 * Goes through the items in up to three passes, from equal to starting to containing words, and
 * emits each icon found with a rendered preview. The constructor registers the result type and
 * loads the catalogue before the run. The items must be set before the start, since the search
 * reads them on its own thread without a lock. Names already reported are remembered, so the
 * looser passes skip them.
 */
#include "FontAwesomeResultThread.h"

#include "FontAwesome/FontAwesomeIconSvg.h"
#include "Properties/SvgImageRef.h"

#include <QSet>

#include <functional>

namespace {

using Test = std::function<bool(const QString &word, const QString &query)>;

bool matches(const NamedItemList &item, const QString &query, const Test &test)
{
    if (test(item.name(), query))
        return true;
    for (const QString &word : item.words()) {
        if (test(word, query))
            return true;
    }
    return false;
}

} // namespace

FontAwesomeResultThread::FontAwesomeResultThread() : mPreviewSize(50, 50)
{
    // A queued signal copies its arguments through the meta type system, so the type must be
    // registered before the first match is emitted.
    qRegisterMetaType<FontAwesomeThreadResultItem>("FontAwesomeThreadResultItem");
    mLoader.load();
    setLimit(10000);
}

void FontAwesomeResultThread::search()
{
    const QString wanted = query();
    QList<Test> passes;
    if (wanted.isEmpty()) {
        passes << [](const QString &, const QString &) {
            return true;
        };
    } else {
        passes << [](const QString &word, const QString &query) {
            return word.compare(query, Qt::CaseInsensitive) == 0;
        };
        // Going by names alone, the query "book" finds "book" in the first pass, "bookmark" in
        // this one and "address-book" in the next, whatever their order in the list.
        passes << [](const QString &word, const QString &query) {
            return word.startsWith(query, Qt::CaseInsensitive);
        };
        passes << [](const QString &word, const QString &query) {
            return word.contains(query, Qt::CaseInsensitive);
        };
    }
    QSet<QString> reported;
    int count = 0;
    for (const Test &test : qAsConst(passes)) {
        for (const NamedItemList &item : qAsConst(mItems)) {
            if (isInterruptionRequested())
                return;
            if (reported.contains(item.name()) || !matches(item, wanted, test))
                continue;
            // Tested before the match is counted: with the limit of 10000, match 10001 is still
            // processed and the one after it ends the search.
            if (count > limit())
                return;
            reported.insert(item.name());
            processItem(item);
            ++count;
        }
    }
}

void FontAwesomeResultThread::processItem(const NamedItemList &item)
{
    FontAwesomeIconEntry entry;
    if (!mLoader.findIcon(item.name(), &entry))
        return;
    SvgImageRef preview;
    preview.setType(1);
    preview.setKey(entry.name());
    preview.setSubKey(entry.svgForStyle(QString()).style());
    emit suggestionFound(FontAwesomeThreadResultItem(entry, preview.toImage(mPreviewSize, Qt::black)));
}
