/*
 * Holds what translation plug-ins share: the simulated run, the cost estimate and the form of
 * language codes. Real requests go on to the plug-in's own translate.
 */
#include "TrApiModule_Base.h"

#include "CurrencyUtils.h"
#include "TrApiAppSettingsEntry.h"
#include "TrApiProcessorContext.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

bool TrApiModule_Base::process(TrApiProcessorContext *context, const TrApiProcessorContext &prepared,
                               const CancelCheck &cancelled) const
{
    if (context->mode != TrApiProcessorContext::MODE_SIMULATE)
        return translate(context, prepared, cancelled);
    // With target "fr", the text "Hello" becomes "[fr] Hello".
    context->output.setTranslatedText(QLatin1Char('[') + context->input.isoLangTarget() +
                                      QStringLiteral("] ") + context->input.text());
    return true;
}

QString TrApiModule_Base::costText(qint64 characters, const TrApiAppSettingsEntry *settings) const
{
    bool valid = false;
    // Read in the C locale, so "20.5" parses whatever the user's language. Null settings leave
    // valid false.
    const double rate = settings ? QLocale::c().toDouble(settings->ratePerMillion().trimmed(), &valid) : 0;
    if (!valid || settings->currency().trimmed().isEmpty())
        return QCoreApplication::translate("TrApiModule_Base", "No rate set");
    // The rate is per million characters: at 20, 50000 characters cost 1.
    return CurrencyUtils::formatPrice(double(characters) * rate / 1000000.0, settings->currency().trimmed());
}

QString TrApiModule_Base::normalizeIsoCode(const QString &code)
{
    static const QRegularExpression separator(QStringLiteral("[-_]"));
    // Splitting an empty code still gives one part, so first() is safe. "zh-hant-tw" becomes
    // "zh_HANT_TW".
    const QStringList parts = code.trimmed().split(separator);
    QString iso = parts.first().toLower();
    if (parts.size() > 1)
        iso += QLatin1Char('_') + parts.mid(1).join(QLatin1Char('_')).toUpper();
    return iso;
}
