/*
 * Parses the "icons" array of a JSON document into entries, one per element. The path version
 * hands the file's bytes to the bytes version, and the loaded flag is set only once all entries
 * are in place.
 */
#include "FontAwesomeDefinition.h"

#include "LogRecord.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

void FontAwesomeDefinition::reset()
{
    mLoaded = false;
    mEntries.clear();
}

bool FontAwesomeDefinition::loadJsonGFontFromFilePath(const QString &path)
{
    reset();
    QFile file(path);
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly)) {
        LOG_RECORD(LogRecord::Failure) << "GFonts file opening error" << path;
        return false;
    }
    return loadJsonGFontFromBynaryDatas(file.readAll());
}

bool FontAwesomeDefinition::loadJsonGFontFromBynaryDatas(const QByteArray &bytes)
{
    reset();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        LOG_RECORD(LogRecord::Failure) << "GFonts file parsing error:" << error.errorString();
        return false;
    }
    // A missing "icons" array reads as an empty one, so such a document counts as loaded with no
    // entries.
    const QJsonArray icons = document.object().value(QStringLiteral("icons")).toArray();
    mEntries.reserve(icons.size());
    // An element that is not an object becomes an empty entry.
    for (const QJsonValue &icon : icons)
        mEntries.append(FontAwesomeIconEntry(icon.toObject()));
    mLoaded = true;
    return true;
}
