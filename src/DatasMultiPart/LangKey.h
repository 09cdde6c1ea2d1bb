#pragma once

#include <QString>

// Look-up key of a per-language record: the language code (and its iso
// code), and whether a missing record is created or answered as null.
class LangKey
{
public:
    LangKey() = default;
    explicit LangKey(const QString &code, bool createIfMissing = true);

    bool createIfMissing() const { return mCreateIfMissing; }
    void setCreateIfMissing(bool create) { mCreateIfMissing = create; }
    QString code() const { return mCode; }
    void setCode(const QString &code) { mCode = code; }
    QString isoCode() const { return mIsoCode; }
    void setIsoCode(const QString &isoCode) { mIsoCode = isoCode; }
    // The iso code, or the code when there is none.
    QString isoOrCode() const { return mIsoCode.isEmpty() ? mCode : mIsoCode; }
    // Takes the code and iso code of the editor's current language.
    void setCurrentLanguage();

private:
    bool mCreateIfMissing = true;
    QString mCode;
    QString mIsoCode;
};
