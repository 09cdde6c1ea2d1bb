// Build-time tool: writes the icon catalogue of the program from the
// metadata and the SVG files of Font Awesome Free.
//
//   faicons <metadata/icons.yml> <svgs folder> <output.json>
//
// The catalogue is one JSON object {"icons": [...]} with one entry per icon,
// in the order of the metadata file:
//   {"name": "circle", "label": "Circle", "styles": ["solid", "regular"],
//    "terms": ["dot", ...],
//    "svg": {"solid": {"width": 512, "height": 512, "path": "M256 8C..."}, ...}}
// Every style of an icon must have its SVG file with one path, or the tool fails.
//
// The metadata file is read as the plain YAML it is: icon names at the start
// of a line, their fields indented by two blanks, list items as "- value".

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QString>
#include <QTextStream>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "faicons: %s\n", qPrintable(message));
    return 1;
}

// A plain or single-quoted YAML scalar.
QString scalar(QString text)
{
    text = text.trimmed();
    if (text.size() >= 2 && text.startsWith(QLatin1Char('\'')) && text.endsWith(QLatin1Char('\'')))
        return text.mid(1, text.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        return text.mid(1, text.size() - 2).replace(QStringLiteral("\\\""), QStringLiteral("\""));
    return text;
}

struct Icon
{
    QString name;
    QString label;
    QStringList styles;
    QStringList terms;
};

bool readMetadata(const QString &path, QList<Icon> *icons, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    QTextStream in(&file);
    in.setCodec("UTF-8");
    // The list that "- value" lines add to: the last field of the icon seen.
    QStringList *list = nullptr;
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNumber;
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        if (!line.startsWith(QLatin1Char(' '))) {
            if (!line.endsWith(QLatin1Char(':'))) {
                *error = QStringLiteral("line %1: an icon name was expected").arg(lineNumber);
                return false;
            }
            icons->append(Icon{scalar(line.left(line.size() - 1)), {}, {}, {}});
            list = nullptr;
            continue;
        }
        if (icons->isEmpty()) {
            *error = QStringLiteral("line %1: a field outside any icon").arg(lineNumber);
            return false;
        }
        Icon &icon = icons->last();
        const QString item = line.trimmed();
        if (item.startsWith(QStringLiteral("- "))) {
            if (list)
                list->append(scalar(item.mid(2)));
            continue;
        }
        const int colon = item.indexOf(QLatin1Char(':'));
        if (colon < 0) {
            *error = QStringLiteral("line %1: a field was expected").arg(lineNumber);
            return false;
        }
        const QString key = item.left(colon);
        const QString value = item.mid(colon + 1).trimmed();
        list = nullptr;
        if (key == QLatin1String("label"))
            icon.label = scalar(value);
        else if (key == QLatin1String("styles"))
            list = &icon.styles;
        else if (key == QLatin1String("terms") && value != QLatin1String("[]"))
            list = &icon.terms;
    }
    return true;
}

// The view box size and the path data of one icon file.
bool readSvg(const QString &path, QJsonObject *svg, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    const QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression viewBox(QStringLiteral("viewBox=\"0 0 (\\d+) (\\d+)\""));
    static const QRegularExpression pathData(QStringLiteral("<path d=\"([^\"]*)\""));
    const QRegularExpressionMatch box = viewBox.match(text);
    const QRegularExpressionMatch data = pathData.match(text);
    if (!box.hasMatch() || !data.hasMatch() || text.count(QStringLiteral("<path")) != 1) {
        *error = QStringLiteral("%1 is not an icon of one path").arg(path);
        return false;
    }
    svg->insert(QStringLiteral("width"), box.captured(1).toInt());
    svg->insert(QStringLiteral("height"), box.captured(2).toInt());
    svg->insert(QStringLiteral("path"), data.captured(1));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4)
        return fail(QStringLiteral("usage: faicons <metadata/icons.yml> <svgs folder> <output.json>"));
    const QString metadata = QString::fromLocal8Bit(argv[1]);
    const QDir svgs(QString::fromLocal8Bit(argv[2]));
    const QString output = QString::fromLocal8Bit(argv[3]);

    QList<Icon> icons;
    QString error;
    if (!readMetadata(metadata, &icons, &error))
        return fail(error);
    QJsonArray entries;
    for (const Icon &icon : qAsConst(icons)) {
        if (icon.styles.isEmpty())
            return fail(QStringLiteral("the icon %1 has no style").arg(icon.name));
        QJsonObject svgOfStyle;
        for (const QString &style : icon.styles) {
            QJsonObject svg;
            if (!readSvg(svgs.filePath(style + QLatin1Char('/') + icon.name + QStringLiteral(".svg")), &svg,
                         &error))
                return fail(error);
            svgOfStyle.insert(style, svg);
        }
        QJsonObject entry;
        entry.insert(QStringLiteral("name"), icon.name);
        entry.insert(QStringLiteral("label"), icon.label);
        entry.insert(QStringLiteral("styles"), QJsonArray::fromStringList(icon.styles));
        entry.insert(QStringLiteral("terms"), QJsonArray::fromStringList(icon.terms));
        entry.insert(QStringLiteral("svg"), svgOfStyle);
        entries.append(entry);
    }
    if (entries.isEmpty())
        return fail(QStringLiteral("no icon in %1").arg(metadata));

    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1").arg(output));
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("icons"), entries}}).toJson(QJsonDocument::Compact));
    if (!file.commit())
        return fail(QStringLiteral("cannot write %1").arg(output));
    return 0;
}
