/*
 * Derives the folder, file and display names of one site language from its stored codes. The codes
 * form a chain: an empty messages code falls back on the iso code, and an empty iso code on the
 * main code in lower case. The publication folder also depends on the language settings passed in,
 * which give the folder layout and the active languages. The check of the codes looks at the
 * stored values, not at the fallbacks.
 */
#include "ProjectLangSettingsEntry.h"

#include "LocalizationHelpers.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "SContext.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

const QString PORTUGUESE = QStringLiteral("pt");
const QString PORTUGUESE_BRAZIL = QStringLiteral("pt_br");

} // namespace

ProjectLangSettingsEntry::ProjectLangSettingsEntry(const QString &code) : mCode(code) {}

QString ProjectLangSettingsEntry::isoCode() const
{
    const QString iso = mIsoCode.isEmpty() ? mCode.toLower() : mIsoCode;
    // Covers an explicit "pt" as well as one derived from a main code such as "PT".
    return iso == PORTUGUESE ? PORTUGUESE_BRAZIL : iso;
}

QString ProjectLangSettingsEntry::langMessagesCode() const
{
    return mLangMessages.isEmpty() ? isoCode() : mLangMessages;
}

QString ProjectLangSettingsEntry::label() const
{
    return LocalizationHelpers::labelLanguage(isoCode(), false);
}

QString ProjectLangSettingsEntry::publicationFolder(const ProjectLangSettings &settings) const
{
    const QString iso = isoCode();
    // Undoes the replacement made by isoCode(), so Portuguese goes to "pt/" while "FR" without an
    // iso code goes to "fr/".
    const QString folder = (iso == PORTUGUESE_BRAZIL ? PORTUGUESE : iso) + QLatin1Char('/');
    switch (settings.typeMultilangFolders()) {
    case 0:
        return folder;
    case 1: {
        const QStringList codes = settings.activeLanguageCodes();
        // The reference language is the first active one, known by its code.
        const bool isReference = !codes.isEmpty() && codes.first().compare(mCode, Qt::CaseInsensitive) == 0;
        return isReference ? QString() : folder;
    }
    default:
        return QString();
    }
}

bool ProjectLangSettingsEntry::isSafeCode(const QString &code)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]{2,32}$"));
    return pattern.match(code).hasMatch();
}

bool ProjectLangSettingsEntry::hasSafeCodes(QString *error) const
{
    // Each of these names a folder or a file of the generated site.
    QString unsafe;
    // The message names the first code that fails. An empty main code fails here, since the
    // pattern wants at least two characters.
    if (!isSafeCode(mCode))
        unsafe = mCode;
    else if (!mIsoCode.isEmpty() && !isSafeCode(mIsoCode))
        unsafe = mIsoCode;
    else if (!mLangMessages.isEmpty() && !isSafeCode(mLangMessages))
        unsafe = mLangMessages;
    else
        return true;
    if (error) {
        *error =
            QCoreApplication::translate("ProjectLangSettings", "Invalid language code \"%1\": use 2 to 32 "
                                                               "letters, digits, \"_\" or \"-\".")
                .arg(unsafe);
    }
    return false;
}

void ProjectLangSettingsEntry::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("code"), mCode);
    c.sync(QStringLiteral("iso_code"), mIsoCode);
    c.sync(QStringLiteral("lang_messages"), mLangMessages);
    c.sync(QStringLiteral("AutoTrEnabled"), mAutoTrEnabled);
}
