/*
 * Builds language look-up keys; with no LanguageManager instance, setCurrentLanguage() leaves both
 * codes as they were.
 */
#include "LangKey.h"

#include "Project/Languages/LanguageManager.h"

LangKey::LangKey(const QString &code, bool createIfMissing) : mCreateIfMissing(createIfMissing), mCode(code)
{}

void LangKey::setCurrentLanguage()
{
    if (LanguageManager *manager = LanguageManager::instance()) {
        mCode = manager->currentLang();
        mIsoCode = manager->currentIsoCode();
    }
}
