#pragma once

#include "Serializable.h"

// What the site-message translation tool remembers between runs: the source
// and target languages it showed last.
class TranslationMessageToolSettings : public Serializable
{
    S_OBJECT(TranslationMessageToolSettings)
public:
    QString sourceLanguage() const { return mLang1; }
    void setSourceLanguage(const QString &code) { mLang1 = code; }
    QString targetLanguage() const { return mLang2; }
    void setTargetLanguage(const QString &code) { mLang2 = code; }

    void sync() override;

private:
    QString mLang1;
    QString mLang2;
};
