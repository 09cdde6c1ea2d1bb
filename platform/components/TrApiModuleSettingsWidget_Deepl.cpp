#include "TrApiModuleSettingsWidget_Deepl.h"

#include "LogRecord.h"
#include "TrApiAppSettingsEntry.h"
#include "TrApi_Deepl.h"
#include "UserApplicationSettings.h"

#include <QFormLayout>
#include <QLineEdit>

TrApiModuleSettingsWidget_Deepl::TrApiModuleSettingsWidget_Deepl(QWidget *parent)
    : TrApiModuleSettingsWidget_Base(TrApi_Deepl::KEY_PLUGIN, parent), mApiKey(new QLineEdit(this))
{
    auto *layout = new QFormLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mApiKey->setObjectName(QStringLiteral("edit_api_key"));
    mApiKey->setEchoMode(QLineEdit::Password);
    layout->addRow(tr("DeepL API key"), mApiKey);
}

void TrApiModuleSettingsWidget_Deepl::load(TrApiAppSettingsEntry *entry)
{
    mEntry = entry;
    mLoadedKey.clear();
    QString error;
    if (!TrApiAppSettingsEntry::readApiKey(pluginKey(), &mLoadedKey, &error))
        LOG_RECORD(LogRecord::Failure) << "The translation service key could not be read: " << error;
    mSavedKey = mLoadedKey;
    mApiKey->setText(mLoadedKey);
}

bool TrApiModuleSettingsWidget_Deepl::save()
{
    mSavedKey = mApiKey->text().trimmed();
    return true;
}

bool TrApiModuleSettingsWidget_Deepl::apply(QString *error)
{
    if (!mEntry || mSavedKey == mLoadedKey)
        return true;
    const bool kept = mEntry->storeApiKey(pluginKey(), mSavedKey, error);
    mLoadedKey = mSavedKey;
    // A key an older file held in clear is not written back any more.
    if (UserApplicationSettings *settings = UserApplicationSettings::settings())
        settings->saveSettings();
    return kept;
}
