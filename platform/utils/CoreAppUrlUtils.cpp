/*
 * Keeps three address patterns and the interface language in one shared object, whose mutex is
 * held for each access. The init functions write through store; the url functions read through
 * resolve, which fills in the language at each call. A later setCurrentLanguage therefore changes
 * the next address without a new init.
 */
#include "CoreAppUrlUtils.h"

#include <QLocale>
#include <QMutex>

namespace {

struct LocalizedAddress
{
    QString address;
    QStringList languages;
};

struct Addresses
{
    QMutex mutex;
    LocalizedAddress site;
    LocalizedAddress documentation;
    LocalizedAddress contact;
    // Read once, when addresses() first runs; a default locale changed after that is not noticed.
    QString language = QLocale().name();
};

Addresses &addresses()
{
    static Addresses value;
    return value;
}

void store(LocalizedAddress Addresses::*which, const QString &address, const QStringList &languages)
{
    Addresses &all = addresses();
    QMutexLocker locker(&all.mutex);
    all.*which = {address, languages};
}

QString resolve(LocalizedAddress Addresses::*which)
{
    Addresses &all = addresses();
    QMutexLocker locker(&all.mutex);
    const LocalizedAddress &entry = all.*which;
    // Works on a copy: replace edits in place, and the stored pattern must keep its placeholder
    // for later languages.
    QString address = entry.address;
    return address.replace(QStringLiteral("{{lang}}"),
                           CoreAppUrlUtils::bestLanguage(all.language, entry.languages));
}

QString twoLetters(const QString &code)
{
    return code.left(2).toLower();
}

} // namespace

namespace CoreAppUrlUtils {

void initApplicationWebSite(const QString &address, const QStringList &languages)
{
    store(&Addresses::site, address, languages);
}

void initDocumentation(const QString &address, const QStringList &languages)
{
    store(&Addresses::documentation, address, languages);
}

void initContactUs(const QString &address, const QStringList &languages)
{
    store(&Addresses::contact, address, languages);
}

void setCurrentLanguage(const QString &code)
{
    Addresses &all = addresses();
    QMutexLocker locker(&all.mutex);
    all.language = code;
}

QString currentLanguage()
{
    Addresses &all = addresses();
    QMutexLocker locker(&all.mutex);
    return all.language;
}

QString urlApplicationWebSite()
{
    return resolve(&Addresses::site);
}

QString urlDocumentation(const QString &page)
{
    const QString root = resolve(&Addresses::documentation);
    // Without a root, page alone would look like an address.
    return root.isEmpty() ? QString() : root + page;
}

QString urlContactUs()
{
    return resolve(&Addresses::contact);
}

QString bestLanguage(const QString &code, const QStringList &languages)
{
    if (languages.isEmpty())
        return code;
    for (const QString &language : languages) {
        if (language.compare(code, Qt::CaseInsensitive) == 0)
            return language;
    }
    // Runs only after the whole list had no exact match: "pt_BR" picks "pt_BR" from {"pt",
    // "pt_BR"}, but "pt" from {"en", "pt"}.
    for (const QString &language : languages) {
        if (twoLetters(language) == twoLetters(code))
            return language;
    }
    // first() needs a non-empty list, which the test at the top ensures.
    return languages.contains(QStringLiteral("en")) ? QStringLiteral("en") : languages.first();
}

} // namespace CoreAppUrlUtils
