/*
 * Parses a JSON object of categories into a list, one category for each member, with the member's
 * name as key. Reading from a path ends in the same parser as reading from bytes, and both clear
 * the earlier result first, so a failed read leaves nothing behind.
 */
#include "FontAwesomeCategoryFile.h"

#include "LogRecord.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QVariant>

void FontAwesomeCategoryFile::reset()
{
    mLoaded = false;
    mCategories.clear();
}

bool FontAwesomeCategoryFile::load(const QString &path)
{
    reset();
    QFile file(path);
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly)) {
        LOG_RECORD(LogRecord::Failure) << path << " file opening error";
        return false;
    }
    return loadJsonFromBynaryDatas(file.readAll());
}

bool FontAwesomeCategoryFile::loadJsonFromBynaryDatas(const QByteArray &bytes)
{
    reset();
    // The JSON reader refuses the byte-order mark the file starts with.
    static const QByteArray BOM = QByteArrayLiteral("\xEF\xBB\xBF");
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(bytes.startsWith(BOM) ? bytes.mid(BOM.size()) : bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        LOG_RECORD(LogRecord::Failure) << "GFonts file parsing error:" << error.errorString();
        return false;
    }
    const QJsonObject categories = document.object();
    // QJsonObject iterates by key, which gives the list its order.
    for (auto it = categories.begin(); it != categories.end(); ++it) {
        const QJsonObject category = it.value().toObject();
        // The bytes need a name of their own because translate takes a char pointer that must stay
        // valid during the call.
        const QByteArray label = category.value(QStringLiteral("label")).toString().toLatin1();
        mCategories.append(FontAwesomeCategory(
            it.key(), QCoreApplication::translate("FontAwesomeCategoryFile", label.constData()),
            category.value(QStringLiteral("icons")).toVariant().toStringList(), category));
    }
    // Valid JSON whose root is not an object also gets here, with an empty list.
    mLoaded = true;
    return true;
}
