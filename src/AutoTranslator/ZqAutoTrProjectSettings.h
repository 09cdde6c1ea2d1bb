#pragma once

#include "Serializable.h"

// Whether the project's texts may be translated automatically, from which
// language, and what happens to texts that follow the project's choice.
class ZqAutoTrProjectSettings : public Serializable
{
    S_OBJECT(ZqAutoTrProjectSettings)
public:
    enum Strategy { AUTO_TRANSLATE_DISABLED_BY_DEFAULT = 0, AUTO_TRANSLATE_ENABLED_BY_DEFAULT = 1 };

    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool on) { mEnabled = on; }
    // The iso code of the reference language.
    QString langReference() const { return mLangReference; }
    void setLangReference(const QString &isoCode) { mLangReference = isoCode; }
    bool isSimulateTranslate() const { return mSimulateTranslate; }
    void setSimulateTranslate(bool on) { mSimulateTranslate = on; }
    int defaultStrategy() const { return mDefaultStrategy; }
    void setDefaultStrategy(int strategy) { mDefaultStrategy = strategy; }

    // The translated label of a strategy; "???" for an unknown one.
    static QString strategyLabel(int strategy);

    void sync() override;

private:
    bool mEnabled = false;
    QString mLangReference;
    bool mSimulateTranslate = false;
    int mDefaultStrategy = AUTO_TRANSLATE_ENABLED_BY_DEFAULT;
};
