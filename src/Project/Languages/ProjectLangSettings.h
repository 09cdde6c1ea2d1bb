#pragma once

#include "Project/Languages/ProjectLangSettingsEntry.h"

#include <QList>
#include <QStringList>

// The site's languages, the first entry being the reference language, the
// multilingual switch and how languages map to folders of the generated site.
// Codes are compared without regard to case in every look-up.
class ProjectLangSettings : public Serializable
{
    S_OBJECT(ProjectLangSettings)
public:
    QList<ProjectLangSettingsEntry> &entries() { return mEntries; }
    const QList<ProjectLangSettingsEntry> &entries() const { return mEntries; }
    bool isMultilangEnabled() const { return mMultilangEnabled; }
    void setMultilangEnabled(bool enabled) { mMultilangEnabled = enabled; }
    // 0 every language in its folder; 1 the reference language at the root; other: all at the root.
    int typeMultilangFolders() const { return mTypeMultilangFolders; }
    void setTypeMultilangFolders(int type) { mTypeMultilangFolders = type; }
    bool isAutoLangRedirect() const { return mAutoLangRedirect; }
    void setAutoLangRedirect(bool enabled) { mAutoLangRedirect = enabled; }

    // Every entry when multilingual, else the first one only.
    QList<ProjectLangSettingsEntry> activeEntries() const;
    QStringList activeLanguageCodes() const;
    QStringList activeIsoCodes() const;

    int indexOf(const QString &code) const;
    // A copy of the entry, or an empty entry when no entry has the code.
    ProjectLangSettingsEntry entry(const QString &code) const;
    // Refused with a reason for an empty or unsafe code, an empty iso code, or
    // a code or iso code that another entry already has.
    bool addEntry(const ProjectLangSettingsEntry &entry, QString *error = nullptr);
    // The entry with the same code takes all members of the given one; refused
    // when no entry has the code or when a code is unsafe.
    bool updateEntry(const ProjectLangSettingsEntry &entry, QString *error = nullptr);
    void removeEntry(const QString &code);
    bool moveUp(const QString &code);
    bool moveDown(const QString &code);
    // The languages of a site that has none: "fr", then "en".
    void addDefaultEntriesWhenEmpty();
    // The entries the last read left out because a code of theirs is unsafe,
    // one text each naming the entry and the reason; never written.
    QStringList setAsideEntries() const { return mSetAsideEntries; }

    void sync() override;

private:
    // Why the entry cannot be added; empty when it can.
    QString refusalOfNewEntry(const ProjectLangSettingsEntry &entry) const;
    // Takes out the entries read whose codes cannot name folders, each
    // noted with its reason.
    void setAsideUnsafeEntries();

    int mTypeMultilangFolders = 0;
    bool mAutoLangRedirect = true;
    QList<ProjectLangSettingsEntry> mEntries;
    bool mMultilangEnabled = false;
    QStringList mSetAsideEntries;
};
