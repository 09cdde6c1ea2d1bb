#include "ScriptJson.h"

#include <QJsonDocument>

QString jsonForScript(const QJsonDocument &document)
{
    QString text = QString::fromUtf8(document.toJson(QJsonDocument::Indented));
    // Outside strings JSON holds none of these characters.
    text.replace(QLatin1Char('&'), QStringLiteral("\\u0026"));
    text.replace(QLatin1Char('<'), QStringLiteral("\\u003c"));
    text.replace(QLatin1Char('>'), QStringLiteral("\\u003e"));
    return text;
}
