/*
 * Finds standard interface texts by number and reads language codes out of catalogue file names.
 * The table holds only English source strings marked for extraction; the translation happens at
 * each lookup, so a text follows the translators installed at that moment.
 */
#include "LocalisationTools.h"

#include "CoreAppUrlUtils.h"
#include "LogRecord.h"

#include <QCoreApplication>
#include <QDir>

namespace {

struct StandardText
{
    int number;
    const char *text;
};

// The context written here must equal the one trQtMessages passes to translate(), or the lookup
// finds nothing and returns the English text.
const StandardText STANDARD_TEXTS[] = {
    {0, QT_TRANSLATE_NOOP("LocalisationTools", "Preferences")},
    {9, QT_TRANSLATE_NOOP("LocalisationTools", "Delete")},
    {10, QT_TRANSLATE_NOOP("LocalisationTools", "Cut")},
    {11, QT_TRANSLATE_NOOP("LocalisationTools", "Copy")},
    {12, QT_TRANSLATE_NOOP("LocalisationTools", "Paste")},
    {13, QT_TRANSLATE_NOOP("LocalisationTools", "Select all")},
    {15, QT_TRANSLATE_NOOP("LocalisationTools", "Save")},
    {22, QT_TRANSLATE_NOOP("LocalisationTools", "Rename")},
    {24, QT_TRANSLATE_NOOP("LocalisationTools", "New folder")},
    {25, QT_TRANSLATE_NOOP("LocalisationTools", "Do you really want to delete %1?")},
    {26, QT_TRANSLATE_NOOP("LocalisationTools", "Duplicate")},
    {27, QT_TRANSLATE_NOOP("LocalisationTools", "Unselect all")},
};

} // namespace

namespace LocalisationTools {

QString trQtMessages(int n)
{
    for (const StandardText &entry : STANDARD_TEXTS) {
        if (entry.number == n)
            return QCoreApplication::translate("LocalisationTools", entry.text);
    }
    LOG_RECORD(LogRecord::Invariant) << "No standard text " << n;
    return QString();
}

QStringList findLanguagesFromTranslationMask(const QString &folder, const QString &mask)
{
    const QString suffix = QStringLiteral(".qm");
    const QStringList files =
        QDir(folder).entryList({mask + QLatin1Char('*') + suffix}, QDir::Files, QDir::Name);
    QStringList codes;
    for (const QString &file : files) {
        // With the mask "app_", "app_fr.qm" has 9 characters: 9 - 4 - 3 leaves 2, and mid(4, 2)
        // gives "fr".
        const QString code = file.mid(mask.size(), file.size() - mask.size() - suffix.size());
        // The "*" also matches nothing, so "app_.qm" is listed but holds no code.
        if (!code.isEmpty())
            codes << code;
    }
    return codes;
}

bool currentLanguageMatch(const QString &code)
{
    // Two letters at most remain on the left, so a longer code such as "pt_BR" never matches.
    return CoreAppUrlUtils::currentLanguage().left(2).compare(code, Qt::CaseInsensitive) == 0;
}

} // namespace LocalisationTools
