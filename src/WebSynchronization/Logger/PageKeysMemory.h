#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

class BasePage;
class BasePageData;
class DataSerializableItem;

// The keys the generation walk met in each page document at the last run of
// one change log, with what the page looked like then: its document, the
// update uid its every save renews, its own components and the run's
// signature (generation type, languages, screens). While a page still looks
// the same and is not modified, a run can mark those keys met without
// walking the page again, so that their files stay.
class PageKeysMemory
{
public:
    // The keys met in the page at its last walk, or null when the page, the
    // run's signature or the memory changed since.
    const QStringList *keysOf(BasePage *page, const QString &signature) const;
    // The keys just met in a walk of the page.
    void remember(BasePage *page, const QString &signature, const QStringList &keys);
    // The page is walked again at the next run.
    void forget(BasePage *page);
    // Every page is walked again at the next run.
    void clear() { mPages.clear(); }

private:
    struct Entry
    {
        const BasePageData *document = nullptr;
        QString updateUid;
        QVector<const DataSerializableItem *> items;
        QString signature;
        QStringList keys;
    };
    static void describe(BasePage *page, Entry *entry);

    // By page uid.
    QHash<QString, Entry> mPages;
};
