/*
 * Maps text classes to their formats per screen, in a vector of owned entries that is kept sorted
 * by class name, without duplicates. Lookups use a binary search and leave the vector alone,
 * whereas entryOf, reached through screensOf and setProperties, inserts a missing class at its
 * sorted place. Each entry has its own allocation, so a reference from screensOf survives later
 * insertions, until its entry is removed or the whole format is assigned or read again.
 */
#include "TextFormat.h"

#include "SContext.h"

#include <QMap>

#include <algorithm>

namespace {

// Search and insertion share this order and must go on doing so. It is case-sensitive by character
// code, so "Title" comes before "body".
int compareNames(QStringView a, QStringView b)
{
    return QtPrivate::compareStrings(a, b, Qt::CaseSensitive);
}

} // namespace

// The entries are unique pointers, which cannot be copied by default; the assignment clones them
// into the still empty vector.
TextFormat::TextFormat(const TextFormat &other) : Serializable(other)
{
    *this = other;
}

TextFormat &TextFormat::operator=(const TextFormat &other)
{
    if (this == &other)
        return *this;
    Serializable::operator=(other);
    // Each entry is cloned, so the two formats share none and editing one leaves the other alone.
    // The source's order is kept, so the result is sorted too.
    Entries entries;
    entries.reserve(other.mEntries.size());
    for (const auto &entry : other.mEntries)
        entries.push_back(std::make_unique<Entry>(*entry));
    mEntries = std::move(entries);
    return *this;
}

TextFormat::~TextFormat() = default;

QList<TextFormatClass> TextFormat::classes() const
{
    QList<TextFormatClass> classes;
    classes.reserve(int(mEntries.size()));
    for (const auto &entry : mEntries)
        classes.append(entry->formatClass);
    return classes;
}

// Creates an empty entry for an unknown class; value reads without that effect.
TextFormatScreens &TextFormat::screensOf(const TextFormatClass &formatClass)
{
    return entryOf(formatClass).screens;
}

TextFormatScreens TextFormat::value(const TextFormatClass &formatClass) const
{
    const TextFormatScreens *screens = find(formatClass);
    return screens ? *screens : TextFormatScreens();
}

TextFormat::Entry *TextFormat::findIn(const Entries &entries, QStringView name)
{
    const auto it = std::lower_bound(entries.begin(), entries.end(), name,
                                     [](const std::unique_ptr<Entry> &entry, QStringView wanted) {
                                         return compareNames(entry->formatClass.name(), wanted) < 0;
                                     });
    // lower_bound gives the first name that is not smaller, which may be another one: with a and c
    // stored, a search for b stops at c and is rejected here.
    if (it == entries.end() || compareNames((*it)->formatClass.name(), name) != 0)
        return nullptr;
    return it->get();
}

const TextFormatScreens *TextFormat::find(QStringView name) const
{
    const Entry *entry = findIn(mEntries, name);
    return entry ? &entry->screens : nullptr;
}

TextFormat::Entry &TextFormat::entryOf(const TextFormatClass &formatClass)
{
    const QString name = formatClass.name();
    auto it = mEntries.end();
    // A name beyond the last one is appended without a search, which makes filling in name order
    // cheap. With a and c stored, d goes straight to the end, while b is searched for and inserted
    // before c.
    if (!mEntries.empty() && compareNames(mEntries.back()->formatClass.name(), name) >= 0) {
        it = std::lower_bound(mEntries.begin(), mEntries.end(), name,
                              [](const std::unique_ptr<Entry> &entry, const QString &wanted) {
                                  return compareNames(entry->formatClass.name(), wanted) < 0;
                              });
        // No test for the end is needed: the last name is not smaller than the wanted one, so the
        // search stops at an entry.
        if ((*it)->formatClass.name() == name)
            return **it;
    }
    // The insertion invalidates the old iterator, so the returned one is used from here on.
    it = mEntries.insert(it, std::make_unique<Entry>());
    (*it)->formatClass = formatClass;
    return **it;
}

bool TextFormat::hasScreen(const ScreenResponsive &screen) const
{
    for (const auto &entry : mEntries) {
        if (entry->screens.hasScreen(screen))
            return true;
    }
    return false;
}

void TextFormat::removeScreen(const ScreenResponsive &screen)
{
    for (const auto &entry : mEntries)
        entry->screens.removeScreen(screen);
}

void TextFormat::setProperties(const TextFormatClass &formatClass, const ScreenResponsive &screen,
                               const FormatTextProperties &properties)
{
    screensOf(formatClass).setScreenProperties(screen, properties);
}

void TextFormat::removeEmptyClasses()
{
    // remove_if keeps the order of the remaining entries, so the vector stays sorted.
    mEntries.erase(
        std::remove_if(mEntries.begin(), mEntries.end(),
                       [](const std::unique_ptr<Entry> &entry) { return entry->screens.isEmpty(); }),
        mEntries.end());
}

// The result reports converted font sizes only; a copy without scaling leaves it false.
bool TextFormat::convertScreen(const TextFormatConversion &conversion)
{
    bool changed = false;
    for (const auto &entry : mEntries) {
        TextFormatScreens &screens = entry->screens;
        // Taken as a copy before the target is requested, so that adding or overwriting the target
        // cannot alter it, even when both screens are the same.
        const FormatTextProperties source = screens.value(conversion.source);
        FormatTextProperties &target = screens.properties(conversion.target);
        // Scaling replaces the whole target and then recomputes the value under the key from the
        // source. Without scaling the target keeps its own value under the key and takes over the
        // rest.
        if (conversion.scaleFontSizes) {
            target = source;
            if (target.contains(conversion.key)) {
                target.setValue(conversion.key, FormatTextProperties::convertFontSizeWithFactor(
                                                    source.value(conversion.key), conversion.factor()));
                changed = true;
            }
        } else {
            target.copyCssExcept(source, {conversion.key});
        }
    }
    return changed;
}

void TextFormat::sync()
{
    Serializable::sync();
    SContext &c = context();
    if (c.isVisiting()) {
        // Visited where they are held, as the map of the file would be.
        for (const auto &entry : mEntries)
            c.visitEntry(entry->formatClass, entry->screens);
        return;
    }
    // The file holds a map from class to screens, in name order.
    QMap<TextFormatClass, TextFormatScreens> map;
    // The map is filled for writing only, so that reading starts from an empty one. The entries
    // are already in order, which makes the end the right hint for each insertion.
    if (c.isWriting()) {
        for (const auto &entry : mEntries)
            map.insert(map.cend(), entry->formatClass, entry->screens);
    }
    c.sync(QStringLiteral("map"), map);
    if (!c.isReading())
        return;
    mEntries.clear();
    mEntries.reserve(size_t(map.size()));
    // The map is walked in key order and the entries are appended unsorted, so the order of
    // TextFormatClass must agree with compareNames or the binary searches would miss entries.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        mEntries.push_back(std::make_unique<Entry>(Entry{it.key(), it.value()}));
}
