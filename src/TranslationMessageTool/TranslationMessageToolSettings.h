#pragma once

#include "SearchTranslationMessageCriterias.h"
#include "Serializable.h"

// What the site-texts translation tool remembers between runs: the source
// and target languages it showed last. The criteria are stored with their
// defaults; the tool starts every run without a filter.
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
    SearchTranslationMessageCriterias mCriterias;
    QString mLang1;
    QString mLang2;
};
