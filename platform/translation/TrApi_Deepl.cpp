#include "TrApi_Deepl.h"

#include <QHash>

const QString TrApi_Deepl::KEY_PLUGIN = QStringLiteral("deepl");

namespace {

// The languages the service publishes: its code for each iso code (lower
// case, "_" before the region).
const QHash<QString, QString> &serviceCodes()
{
    static const QHash<QString, QString> codes{
        {"ar", "AR"},       {"bg", "BG"},       {"cs", "CS"},       {"da", "DA"}, {"de", "DE"}, {"el", "EL"},
        {"en", "EN"},       {"en_gb", "EN-GB"}, {"en_us", "EN-US"}, {"es", "ES"}, {"et", "ET"}, {"fi", "FI"},
        {"fr", "FR"},       {"hu", "HU"},       {"id", "ID"},       {"it", "IT"}, {"ja", "JA"}, {"ko", "KO"},
        {"lt", "LT"},       {"lv", "LV"},       {"nb", "NB"},       {"nl", "NL"}, {"pl", "PL"}, {"pt", "PT"},
        {"pt_br", "PT-BR"}, {"pt_pt", "PT-PT"}, {"ro", "RO"},       {"ru", "RU"}, {"sk", "SK"}, {"sl", "SL"},
        {"sv", "SV"},       {"tr", "TR"},       {"uk", "UK"},       {"zh", "ZH"}};
    return codes;
}

} // namespace

QString TrApi_Deepl::langCode(const QString &isoCode) const
{
    const QString iso = TrApiModule_Base::normalizeIsoCode(isoCode).toLower();
    if (iso.isEmpty())
        return QString();
    const QString exact = serviceCodes().value(iso);
    if (!exact.isEmpty())
        return exact;
    return serviceCodes().value(iso.section(QLatin1Char('_'), 0, 0));
}

QStringList TrApi_Deepl::supportedLangCodes() const
{
    QStringList codes = serviceCodes().values();
    codes.sort();
    return codes;
}
