#include "TrApiModuleSettingsWidget_Deepl.h"

#include "InputValidator.h"
#include "LogRecord.h"
#include "TrApiAppSettingsEntry.h"
#include "TrApi_Deepl.h"
#include "UserApplicationSettings.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {

const double RATE_MAX = 999999999.9999;
const int RATE_DECIMALS = 4;

// The settings keep the price with a dot, whatever the interface's locale:
// the estimate reads it so. The field shows and reads it in the
// interface's locale.
QString shownRate(const QString &stored)
{
    bool ok = false;
    const double rate = QLocale::c().toDouble(stored, &ok);
    return ok ? InputValidator::numberText(rate) : stored;
}

// The typed price as the settings keep it: none for an empty field, the
// former one for a text the field refuses.
QString storedRate(const QLineEdit *field, const QString &former)
{
    const QString typed = field->text().trimmed();
    if (typed.isEmpty())
        return QString();
    bool ok = false;
    const double rate = InputValidator::numberLocale().toDouble(typed, &ok);
    return ok && field->hasAcceptableInput() ? QString::number(rate, 'f', QLocale::FloatingPointShortest)
                                             : former;
}

} // namespace

TrApiModuleSettingsWidget_Deepl::TrApiModuleSettingsWidget_Deepl(QWidget *parent)
    : TrApiModuleSettingsWidget_Base(TrApi_Deepl::KEY_PLUGIN, parent)
    , mApiKey(new QLineEdit(this))
    , mRate(new QLineEdit(this))
    , mCurrency(new QLineEdit(this))
{
    auto *layout = new QFormLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mApiKey->setObjectName(QStringLiteral("edit_api_key"));
    mApiKey->setEchoMode(QLineEdit::Password);
    layout->addRow(tr("DeepL API key"), mApiKey);
    mRate->setObjectName(QStringLiteral("edit_rate_per_million"));
    InputValidator::liveValidator(mRate, InputValidator::doubleValidator(0, RATE_MAX, RATE_DECIMALS, mRate));
    layout->addRow(tr("Price per million characters"), mRate);
    mCurrency->setObjectName(QStringLiteral("edit_currency"));
    mCurrency->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z]{0,3}")), mCurrency));
    mCurrency->setPlaceholderText(QStringLiteral("EUR"));
    layout->addRow(tr("Currency of the price"), mCurrency);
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
    mSavedRate = entry ? entry->ratePerMillion() : QString();
    mSavedCurrency = entry ? entry->currency() : QString();
    mRate->setText(shownRate(mSavedRate));
    mCurrency->setText(mSavedCurrency);
}

bool TrApiModuleSettingsWidget_Deepl::save()
{
    mSavedKey = mApiKey->text().trimmed();
    mSavedRate = storedRate(mRate, mSavedRate);
    mSavedCurrency = mCurrency->text().trimmed().toUpper();
    return true;
}

bool TrApiModuleSettingsWidget_Deepl::apply(QString *error)
{
    if (!mEntry)
        return true;
    const bool priceChanged = mSavedRate != mEntry->ratePerMillion() || mSavedCurrency != mEntry->currency();
    if (mSavedKey == mLoadedKey && !priceChanged)
        return true;
    mEntry->setRatePerMillion(mSavedRate);
    mEntry->setCurrency(mSavedCurrency);
    bool kept = true;
    if (mSavedKey != mLoadedKey) {
        kept = mEntry->storeApiKey(pluginKey(), mSavedKey, error);
        mLoadedKey = mSavedKey;
    }
    // The price is written at once; a key an older file held in clear is
    // not written back any more.
    if (UserApplicationSettings *settings = UserApplicationSettings::settings())
        settings->saveSettings();
    return kept;
}
