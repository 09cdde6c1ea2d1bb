#include "FontAwesomeLoader.h"

#include "LogRecord.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

struct IconCatalogue
{
    bool loaded = false;
    QList<FontAwesomeIconEntry> icons;
    QHash<QString, int> indexOfName;
};

IconCatalogue readIconCatalogue()
{
    IconCatalogue catalogue;
    QFile file(QStringLiteral(":/font_awesome/icons.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        LOG_RECORD(LogRecord::Failure) << "The icon catalogue cannot be read";
        return catalogue;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        LOG_RECORD(LogRecord::Failure) << "The icon catalogue is not valid:" << error.errorString();
        return catalogue;
    }
    const QJsonArray icons = document.object().value(QStringLiteral("icons")).toArray();
    catalogue.icons.reserve(icons.size());
    for (const QJsonValue &icon : icons) {
        const FontAwesomeIconEntry entry(icon.toObject());
        if (entry.isEmpty())
            continue;
        catalogue.indexOfName.insert(entry.name(), catalogue.icons.size());
        catalogue.icons.append(entry);
    }
    catalogue.loaded = true;
    return catalogue;
}

// Read by the first caller; the other threads wait for it (a local static).
const IconCatalogue &iconCatalogue()
{
    static const IconCatalogue catalogue = readIconCatalogue();
    return catalogue;
}

} // namespace

bool FontAwesomeLoader::load()
{
    // The catalogue is compiled into a library of its own, which the linker
    // keeps only when its resource is registered by name.
    static const bool registered = [] {
        Q_INIT_RESOURCE(font_awesome_catalogue);
        return true;
    }();
    Q_UNUSED(registered)
    return iconCatalogue().loaded;
}

bool FontAwesomeLoader::findIcon(const QString &name, FontAwesomeIconEntry *entry)
{
    if (!load())
        return false;
    const auto it = iconCatalogue().indexOfName.constFind(name);
    if (it == iconCatalogue().indexOfName.constEnd())
        return false;
    *entry = iconCatalogue().icons.at(*it);
    return true;
}

QList<FontAwesomeIconEntry> FontAwesomeLoader::icons()
{
    load();
    return iconCatalogue().icons;
}
