// Build-time tool: writes the icon catalogue and the icon categories of the
// program from the metadata and the SVG files of Font Awesome Free.
//
//   faicons <metadata/icons.yml> <svgs folder> <icons.json> <metadata/categories.yml> <categories.json>
//
// The catalogue is one JSON object {"icons": [...]} with one entry per icon,
// in the order of the metadata file:
//   {"name": "circle", "label": "Circle", "styles": ["solid", "regular"],
//    "terms": ["dot", ...],
//    "svg": {"solid": {"width": 512, "height": 512, "path": "M256 8C..."}, ...}}
// Every style of an icon must have its SVG file with one path, or the tool fails.
//
// The categories are one JSON object, UTF-8 after a byte-order mark, keyed by
// category: {"animals": {"icons": ["cat", ...], "label": "Animals"}, ...}.

#include <QDir>
#include <QFile>
#include <QHash>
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

// One top-level entry of a metadata file: its fields of one value and its
// lists, each by the name of its own (innermost) key.
struct Record
{
    QString name;
    QHash<QString, QString> values;
    QHash<QString, QStringList> lists;
};

// Reads a metadata file as the plain YAML it is: record names at the start
// of a line, their fields indented (nested fields are named by their own
// key), list items as "- value" under the field they belong to.
bool readRecords(const QString &path, QList<Record> *records, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    QTextStream in(&file);
    in.setCodec("UTF-8");
    // The list that "- value" lines add to: the last field seen.
    QStringList *list = nullptr;
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNumber;
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        if (!line.startsWith(QLatin1Char(' '))) {
            if (!line.endsWith(QLatin1Char(':'))) {
                *error = QStringLiteral("%1, line %2: a name was expected").arg(path).arg(lineNumber);
                return false;
            }
            records->append(Record{scalar(line.left(line.size() - 1)), {}, {}});
            list = nullptr;
            continue;
        }
        if (records->isEmpty()) {
            *error = QStringLiteral("%1, line %2: a field outside any entry").arg(path).arg(lineNumber);
            return false;
        }
        Record &record = records->last();
        const QString item = line.trimmed();
        if (item.startsWith(QStringLiteral("- "))) {
            if (list)
                list->append(scalar(item.mid(2)));
            continue;
        }
        const int colon = item.indexOf(QLatin1Char(':'));
        if (colon < 0) {
            *error = QStringLiteral("%1, line %2: a field was expected").arg(path).arg(lineNumber);
            return false;
        }
        const QString key = item.left(colon);
        const QString value = item.mid(colon + 1).trimmed();
        list = nullptr;
        if (value.isEmpty())
            list = &record.lists[key];
        else if (value == QLatin1String("[]"))
            record.lists[key].clear();
        else
            record.values.insert(key, scalar(value));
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

// Writes the JSON document atomically, after the bytes of the prefix.
bool writeJson(const QString &path, const QJsonObject &object, const QByteArray &prefix, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(prefix) != prefix.size() ||
        file.write(QJsonDocument(object).toJson(QJsonDocument::Compact)) < 0 || !file.commit()) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

bool writeIcons(const QString &metadata, const QDir &svgs, const QString &output, QString *error)
{
    QList<Record> icons;
    if (!readRecords(metadata, &icons, error))
        return false;
    QJsonArray entries;
    for (const Record &icon : qAsConst(icons)) {
        const QStringList styles = icon.lists.value(QStringLiteral("styles"));
        if (styles.isEmpty()) {
            *error = QStringLiteral("the icon %1 has no style").arg(icon.name);
            return false;
        }
        QJsonObject svgOfStyle;
        for (const QString &style : styles) {
            QJsonObject svg;
            if (!readSvg(svgs.filePath(style + QLatin1Char('/') + icon.name + QStringLiteral(".svg")), &svg,
                         error))
                return false;
            svgOfStyle.insert(style, svg);
        }
        QJsonObject entry;
        entry.insert(QStringLiteral("name"), icon.name);
        entry.insert(QStringLiteral("label"), icon.values.value(QStringLiteral("label")));
        entry.insert(QStringLiteral("styles"), QJsonArray::fromStringList(styles));
        entry.insert(QStringLiteral("terms"),
                     QJsonArray::fromStringList(icon.lists.value(QStringLiteral("terms"))));
        entry.insert(QStringLiteral("svg"), svgOfStyle);
        entries.append(entry);
    }
    if (entries.isEmpty()) {
        *error = QStringLiteral("no icon in %1").arg(metadata);
        return false;
    }
    return writeJson(output, QJsonObject{{QStringLiteral("icons"), entries}}, QByteArray(), error);
}

bool writeCategories(const QString &metadata, const QString &output, QString *error)
{
    QList<Record> categories;
    if (!readRecords(metadata, &categories, error))
        return false;
    QJsonObject document;
    for (const Record &category : qAsConst(categories)) {
        document.insert(
            category.name,
            QJsonObject{{QStringLiteral("icons"),
                         QJsonArray::fromStringList(category.lists.value(QStringLiteral("icons")))},
                        {QStringLiteral("label"), category.values.value(QStringLiteral("label"))}});
    }
    if (document.isEmpty()) {
        *error = QStringLiteral("no category in %1").arg(metadata);
        return false;
    }
    return writeJson(output, document, QByteArrayLiteral("\xEF\xBB\xBF"), error);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 6)
        return fail(QStringLiteral("usage: faicons <metadata/icons.yml> <svgs folder> <icons.json> "
                                   "<metadata/categories.yml> <categories.json>"));
    QString error;
    if (!writeIcons(QString::fromLocal8Bit(argv[1]), QDir(QString::fromLocal8Bit(argv[2])),
                    QString::fromLocal8Bit(argv[3]), &error) ||
        !writeCategories(QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[5]), &error))
        return fail(error);
    return 0;
}
