#include "TrApiModule_Base.h"

#include <QRegularExpression>

QString TrApiModule_Base::normalizeIsoCode(const QString &code)
{
    static const QRegularExpression separator(QStringLiteral("[-_]"));
    const QStringList parts = code.trimmed().split(separator);
    QString iso = parts.first().toLower();
    if (parts.size() > 1)
        iso += QLatin1Char('_') + parts.mid(1).join(QLatin1Char('_')).toUpper();
    return iso;
}
