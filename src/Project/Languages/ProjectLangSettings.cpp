/*
 * Keeps the project's languages in an order that matters: with multilang off, only the first entry
 * is active, so moving or removing entries can change the site's language. Lookups ignore case,
 * and additions and updates are refused when the codes are not acceptable. After reading,
 * unacceptable entries are taken out and an empty list gets defaults, so a read ends with at least
 * one language.
 */
#include "ProjectLangSettings.h"

#include "LogRecord.h"
#include "SContext.h"

#include <QCoreApplication>

QList<ProjectLangSettingsEntry> ProjectLangSettings::activeEntries() const
{
    if (mMultilangEnabled || mEntries.isEmpty())
        return mEntries;
    return {mEntries.first()};
}

QStringList ProjectLangSettings::activeLanguageCodes() const
{
    QStringList codes;
    for (const ProjectLangSettingsEntry &entry : activeEntries())
        codes.append(entry.code());
    return codes;
}

// Same entries and order as activeLanguageCodes(), so equal indexes in both lists mean the same
// language.
QStringList ProjectLangSettings::activeIsoCodes() const
{
    QStringList codes;
    for (const ProjectLangSettingsEntry &entry : activeEntries())
        codes.append(entry.isoCode());
    return codes;
}

int ProjectLangSettings::indexOf(const QString &code) const
{
    for (int i = 0; i < mEntries.size(); ++i) {
        if (mEntries.at(i).code().compare(code, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

ProjectLangSettingsEntry ProjectLangSettings::entry(const QString &code) const
{
    const int index = indexOf(code);
    // An unknown code gives a default entry, and the result is a copy: changes to it reach the
    // list only through updateEntry().
    return index < 0 ? ProjectLangSettingsEntry() : mEntries.at(index);
}

QString ProjectLangSettings::refusalOfNewEntry(const ProjectLangSettingsEntry &entry) const
{
    if (!entry.hasCode() || entry.isoCode().isEmpty())
        return QCoreApplication::translate("ProjectLangSettings", "A language needs a code.");
    QString reason;
    if (!entry.hasSafeCodes(&reason))
        return reason;
    // A match on either code is enough: a new entry with ISO code "EN" is refused beside one with
    // "en", even if their language codes differ.
    for (const ProjectLangSettingsEntry &existing : mEntries) {
        if (existing.code().compare(entry.code(), Qt::CaseInsensitive) == 0 ||
            existing.isoCode().compare(entry.isoCode(), Qt::CaseInsensitive) == 0)
            return QCoreApplication::translate("ProjectLangSettings", "The language \"%1\" already exists.")
                .arg(entry.code());
    }
    return QString();
}

bool ProjectLangSettings::addEntry(const ProjectLangSettingsEntry &entry, QString *error)
{
    // An empty reason means the entry is accepted.
    const QString reason = refusalOfNewEntry(entry);
    if (!reason.isEmpty()) {
        if (error)
            *error = reason;
        return false;
    }
    mEntries.append(entry);
    return true;
}

bool ProjectLangSettings::updateEntry(const ProjectLangSettingsEntry &entry, QString *error)
{
    // An entry without a code is treated as unknown without a search.
    const int index = entry.hasCode() ? indexOf(entry.code()) : -1;
    if (index < 0) {
        if (error)
            *error = QCoreApplication::translate("ProjectLangSettings", "Unknown language \"%1\".")
                         .arg(entry.code());
        return false;
    }
    if (!entry.hasSafeCodes(error))
        return false;
    // The entry keeps its place in the order. As it was found ignoring case, the spelling of its
    // code may change.
    mEntries[index] = entry;
    return true;
}

void ProjectLangSettings::removeEntry(const QString &code)
{
    const int index = indexOf(code);
    if (index >= 0)
        mEntries.removeAt(index);
}

bool ProjectLangSettings::moveUp(const QString &code)
{
    const int index = indexOf(code);
    // Both the first entry and an unknown code (-1) fail this test; nothing moves, yet the result
    // is still true.
    if (index > 0)
        mEntries.swapItemsAt(index, index - 1);
    return true;
}

bool ProjectLangSettings::moveDown(const QString &code)
{
    const int index = indexOf(code);
    if (index >= 0 && index < mEntries.size() - 1)
        mEntries.swapItemsAt(index, index + 1);
    return true;
}

void ProjectLangSettings::addDefaultEntriesWhenEmpty()
{
    if (!mEntries.isEmpty())
        return;
    // French comes first, so it is the active language while multilang is off.
    mEntries.append(ProjectLangSettingsEntry(QStringLiteral("fr")));
    mEntries.append(ProjectLangSettingsEntry(QStringLiteral("en")));
}

void ProjectLangSettings::setAsideUnsafeEntries()
{
    // Notices from an earlier read are dropped, so they do not pile up.
    mSetAsideEntries.clear();
    for (int i = 0; i < mEntries.size();) {
        QString reason;
        if (mEntries.at(i).hasSafeCodes(&reason)) {
            ++i;
            continue;
        }
        const QString notice = QCoreApplication::translate("ProjectLangSettings", "Language \"%1\": %2")
                                   .arg(mEntries.at(i).code(), reason);
        LOG_RECORD(LogRecord::Failure) << "Language left out of the project: " << notice;
        mSetAsideEntries.append(notice);
        // The index is not advanced here, because the next entry moves into the freed place.
        mEntries.removeAt(i);
    }
}

void ProjectLangSettings::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("entries"), mEntries);
    c.sync(QStringLiteral("multilang_enabled"), mMultilangEnabled);
    c.sync(QStringLiteral("type_multilang_folders"), mTypeMultilangFolders);
    c.sync(QStringLiteral("AutoLangRedirect"), mAutoLangRedirect);
    if (!c.isReading())
        return;
    // This must run before the defaults are added, so that a list emptied by it still gets them.
    setAsideUnsafeEntries();
    addDefaultEntriesWhenEmpty();
}
