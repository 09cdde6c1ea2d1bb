#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

// The pinned Font Awesome Free package the program's icon catalogue is
// written from, read independently of the program: its SVG files directly,
// its YAML metadata through Python's yaml module.
namespace FontAwesomePackage {

inline QString file(const QString &path)
{
    return qEnvironmentVariable("TRVO_SOURCE_DIR") +
           QStringLiteral("/.deps/npm/@fortawesome/fontawesome-free/package/") + path;
}

// The path data of the icon's SVG file in the style; empty when missing.
inline QString svgPath(const QString &style, const QString &name)
{
    QFile svg(file(QStringLiteral("svgs/%1/%2.svg").arg(style, name)));
    if (!svg.open(QIODevice::ReadOnly))
        return QString();
    return QRegularExpression(QStringLiteral("<path d=\"([^\"]*)\""))
        .match(QString::fromUtf8(svg.readAll()))
        .captured(1);
}

// {"styles": {icon name: [styles]}, "categories": {key: {"label": ..., "icons": [...]}}};
// empty when python3 or its yaml module is missing.
inline QJsonObject metadata()
{
    static const char *script = R"(
import json, sys, yaml
icons = yaml.safe_load(open(sys.argv[1], encoding='utf-8'))
categories = yaml.safe_load(open(sys.argv[2], encoding='utf-8'))
print(json.dumps({'styles': {name: icon['styles'] for name, icon in icons.items()},
                  'categories': {key: {'label': c['label'], 'icons': c['icons']}
                                 for key, c in categories.items()}}))
)";
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(script),
                                             file(QStringLiteral("metadata/icons.yml")),
                                             file(QStringLiteral("metadata/categories.yml"))});
    if (!python.waitForFinished(120000) || python.exitCode() != 0)
        return QJsonObject();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

} // namespace FontAwesomePackage
