#pragma once

#include "TrApiModuleSettingsWidget_Base.h"

class QLineEdit;

// The DeepL plug-in's settings: the service key, typed in a masked field
// and kept in the password store, and the price per million characters with
// its currency, from which the cost of a translation is estimated.
class TrApiModuleSettingsWidget_Deepl : public TrApiModuleSettingsWidget_Base
{
    Q_OBJECT

public:
    explicit TrApiModuleSettingsWidget_Deepl(QWidget *parent);

    void load(TrApiAppSettingsEntry *entry) override;
    bool save() override;
    bool apply(QString *error) override;

private:
    QLineEdit *mApiKey;
    QLineEdit *mRate;
    QLineEdit *mCurrency;
    TrApiAppSettingsEntry *mEntry = nullptr;
    // The key as loaded and as taken by save().
    QString mLoadedKey;
    QString mSavedKey;
    QString mSavedRate;
    QString mSavedCurrency;
};
