#pragma once

#include "Serializable.h"

#include <QString>

class ProjectLangSettings;

// One language of the site. The code is the key of every component's
// per-language data; the iso code, the messages code and the code itself
// become folder and file names of the generated site.
class ProjectLangSettingsEntry : public Serializable
{
    S_OBJECT(ProjectLangSettingsEntry)
public:
    ProjectLangSettingsEntry() = default;
    explicit ProjectLangSettingsEntry(const QString &code);

    bool hasCode() const { return !mCode.isEmpty(); }
    QString code() const { return mCode; }
    // The explicit iso code, else the code in lower case; "pt" reads "pt_br".
    QString isoCode() const;
    void setIsoCode(const QString &isoCode) { mIsoCode = isoCode; }
    // The explicit messages code, else the iso code.
    QString langMessagesCode() const;
    void setLangMessages(const QString &code) { mLangMessages = code; }
    bool isAutoTrEnabled() const { return mAutoTrEnabled; }
    void setAutoTrEnabled(bool enabled) { mAutoTrEnabled = enabled; }
    // The display name of the language.
    QString label() const;
    // The folder of this language in the generated site: "xx/" or "" (site root).
    QString publicationFolder(const ProjectLangSettings &settings) const;

    // Whether the code, iso code and messages code may name folders and files:
    // letters, digits, "_" and "-", 2 to 32 characters (empty iso and messages
    // codes are allowed). Otherwise false with the reason in error.
    bool hasSafeCodes(QString *error = nullptr) const;
    static bool isSafeCode(const QString &code);

    void sync() override;

private:
    QString mIsoCode;
    QString mCode;
    QString mLangMessages;
    bool mAutoTrEnabled = false;
};
