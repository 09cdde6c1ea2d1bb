#pragma once

#include "TextFormatClass.h"
#include "TextFormatConversion.h"
#include "TextFormatScreens.h"

#include <QList>
#include <QStringView>

#include <memory>
#include <vector>

// The character formats of one classic text in one language: per format
// class, its font properties per screen. Stored under "map" as
// ITEM/KEY (the class)/VAL (its screens).
class TextFormat : public Serializable
{
    S_OBJECT(TextFormat)
public:
    TextFormat() = default;
    TextFormat(const TextFormat &other);
    TextFormat &operator=(const TextFormat &other);
    ~TextFormat() override;

    // In name order.
    QList<TextFormatClass> classes() const;
    // The class's screens for change, created empty when missing.
    TextFormatScreens &screensOf(const TextFormatClass &formatClass);
    // A copy of the class's screens; empty when the class is missing.
    TextFormatScreens value(const TextFormatClass &formatClass) const;
    bool hasClass(const TextFormatClass &formatClass) const { return find(formatClass) != nullptr; }
    // The class's screens; null when the class is missing.
    const TextFormatScreens *find(const TextFormatClass &formatClass) const
    {
        return find(formatClass.name());
    }
    bool isEmpty() const { return mEntries.empty(); }
    // Whether a class has properties for the screen.
    bool hasScreen(const ScreenResponsive &screen) const;
    // Drops the screen from every class; classes left without screens stay.
    void removeScreen(const ScreenResponsive &screen);
    void setProperties(const TextFormatClass &formatClass, const ScreenResponsive &screen,
                       const FormatTextProperties &properties);
    void clear() { mEntries.clear(); }
    void removeEmptyClasses();
    // Derives the conversion's target from its source in every class; true
    // when a value was scaled (never in copy mode).
    bool convertScreen(const TextFormatConversion &conversion);

    void sync() override;

private:
    friend class TextFormatHelper;

    // One class with its screens. Each lives on its own, so that the
    // references handed out stay valid while other classes come and go.
    struct Entry
    {
        TextFormatClass formatClass;
        TextFormatScreens screens;
    };
    using Entries = std::vector<std::unique_ptr<Entry>>;

    // The class of that name in entries sorted by name; null when missing.
    static Entry *findIn(const Entries &entries, QStringView name);
    const TextFormatScreens *find(QStringView name) const;
    // The class's entry, created empty at its place when missing; a class
    // named after every other one is appended without a search.
    Entry &entryOf(const TextFormatClass &formatClass);

    // In class name order, names unique.
    Entries mEntries;
};
