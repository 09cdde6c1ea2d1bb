/*
 * Supplies the site's fixed messages in a requested language from Qt catalogues found on disk. A
 * static table ties each message id to a group, which gives the translation context, and to an
 * English source text. A lookup loads the catalogues if needed, resolves the language to one of
 * them, translates, and falls back to the source text. The map-filling methods put messages under
 * lower-cased keys built from the same context and source text. The loaded catalogues are shared
 * by all callers until unload deletes them.
 */
#include "TrVoWebMessagesMgr.h"

#include "ApplicationUtils.h"
#include "LocalisationTools.h"
#include "LogRecord.h"
#include "Project/Languages/LanguageManager.h"

#include <QCoreApplication>
#include <QMap>
#include <QMutex>
#include <QTranslator>

#include <algorithm>

namespace {

// One message of the table. The context written in its QT_TRANSLATE_NOOP must equal groupContext
// of its group, otherwise the catalogue entry is not found at run time.
struct WebMessageEntry
{
    int id;
    int group;
    // Serves as lookup key in the catalogues, as default text and as part of the message key, so
    // rewording it affects all three. It is read as Latin-1.
    const char *text;
};

// The source texts of the catalogues, in their translation contexts.
const WebMessageEntry WEB_MESSAGES[] = {
    {TrVoWebMessagesMgr::FORM_SENT, TrVoWebMessagesMgr::GROUP_FORMULARY,
     QT_TRANSLATE_NOOP("WebMessage:Formulary", "form successfully sent !")},
    {TrVoWebMessagesMgr::COOKIE_WARNING, TrVoWebMessagesMgr::GROUP_COOKIE_BANNER,
     QT_TRANSLATE_NOOP("WebMessage:CookieBanner", "this website use cookie to ensure good experience on our website")},
    {TrVoWebMessagesMgr::COOKIE_UNDERSTAND, TrVoWebMessagesMgr::GROUP_COOKIE_BANNER,
     QT_TRANSLATE_NOOP("WebMessage:CookieBanner", "i understand")},
    {TrVoWebMessagesMgr::COOKIE_LEARN_MORE, TrVoWebMessagesMgr::GROUP_COOKIE_BANNER,
     QT_TRANSLATE_NOOP("WebMessage:CookieBanner", "learn more")},
    {TrVoWebMessagesMgr::RESTRICT_WELCOME, TrVoWebMessagesMgr::GROUP_RESTRICT_AREA,
     QT_TRANSLATE_NOOP("WebMessage:RestrictArea", "welcome message")},
    {TrVoWebMessagesMgr::RESTRICT_LOGIN, TrVoWebMessagesMgr::GROUP_RESTRICT_AREA,
     QT_TRANSLATE_NOOP("WebMessage:RestrictArea", "login placeholder")},
    {TrVoWebMessagesMgr::RESTRICT_PASSWORD, TrVoWebMessagesMgr::GROUP_RESTRICT_AREA,
     QT_TRANSLATE_NOOP("WebMessage:RestrictArea", "Password placeholder")},
    {TrVoWebMessagesMgr::RESTRICT_AUTH_FAILED, TrVoWebMessagesMgr::GROUP_RESTRICT_AREA,
     QT_TRANSLATE_NOOP("WebMessage:RestrictArea", "error authentication failed")},
    {TrVoWebMessagesMgr::RESTRICT_BUTTON, TrVoWebMessagesMgr::GROUP_RESTRICT_AREA,
     QT_TRANSLATE_NOOP("WebMessage:RestrictArea", "button label")},
    {TrVoWebMessagesMgr::RESTRICT_NOT_AVAILABLE, TrVoWebMessagesMgr::GROUP_RESTRICT_AREA,
     QT_TRANSLATE_NOOP("WebMessage:RestrictArea", "feature not avalaible")},
    {TrVoWebMessagesMgr::DIALOG_CLOSE, TrVoWebMessagesMgr::GROUP_DIALOG,
     QT_TRANSLATE_NOOP("WebMessage:Dialog", "Close")},
    {TrVoWebMessagesMgr::SEARCH_PLACEHOLDER, TrVoWebMessagesMgr::GROUP_SEARCH,
     QT_TRANSLATE_NOOP("WebMessage:Search", "Search placeholder")},
    {TrVoWebMessagesMgr::SEARCH_NO_RESULT, TrVoWebMessagesMgr::GROUP_SEARCH,
     QT_TRANSLATE_NOOP("WebMessage:Search", "No result found !")},
    {TrVoWebMessagesMgr::SEARCH_FILL_CRITERIAS, TrVoWebMessagesMgr::GROUP_SEARCH,
     QT_TRANSLATE_NOOP("WebMessage:Search", "Please fill criterias")},
    {TrVoWebMessagesMgr::PAGE_UNTITLED, TrVoWebMessagesMgr::GROUP_PAGE,
     QT_TRANSLATE_NOOP("WebMessage:Page", "Untitled page")},
    {TrVoWebMessagesMgr::FORM_NO_RECIPIENT, TrVoWebMessagesMgr::GROUP_FORMULARY,
     QT_TRANSLATE_NOOP("WebMessage:Formulary", "No email in your formulary !")},
    {TrVoWebMessagesMgr::FORM_INVALID_RECIPIENT, TrVoWebMessagesMgr::GROUP_FORMULARY,
     QT_TRANSLATE_NOOP("WebMessage:Formulary", "Your email is invalid !")},
    {TrVoWebMessagesMgr::FORM_PREVIEW, TrVoWebMessagesMgr::GROUP_FORMULARY,
     QT_TRANSLATE_NOOP("WebMessage:Formulary", "PREVIEW MODE !,You have to publish to send forms !")},
    {TrVoWebMessagesMgr::FORM_MANDATORY, TrVoWebMessagesMgr::GROUP_FORMULARY,
     QT_TRANSLATE_NOOP("WebMessage:Formulary", "please fill in the mandatory fields")},
    {TrVoWebMessagesMgr::FORM_FILE_TOO_LARGE, TrVoWebMessagesMgr::GROUP_FORMULARY,
     QT_TRANSLATE_NOOP("WebMessage:Formulary", "the file is too large")},
    {TrVoWebMessagesMgr::FORM_INVALID_VALUE, TrVoWebMessagesMgr::GROUP_FORMULARY,
     QT_TRANSLATE_NOOP("WebMessage:Formulary", "please check the values entered")},
    {TrVoWebMessagesMgr::FORM_NOT_SENT, TrVoWebMessagesMgr::GROUP_FORMULARY,
     QT_TRANSLATE_NOOP("WebMessage:Formulary", "form could not be sent, please try again later")},
};

// Null for an id the table does not hold; text and messageKey then use the formulary group and an
// empty source text.
const WebMessageEntry *findWebMessage(int id)
{
    // The first entry with the id wins, so ids must stay unique in the table.
    for (const WebMessageEntry &entry : WEB_MESSAGES) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

const QString WEB_MESSAGE_ENGLISH = QStringLiteral("en");

// The state shared by all lookups. It owns the translators through raw pointers, which unload
// deletes.
struct WebMessageCatalogues
{
    QMutex mutex;
    bool loaded = false;
    // Not cleared by unload, so that loading again does not register the routine a second time.
    bool postRoutineAdded = false;
    // Language code as found on disk (letter case kept) -> catalogue.
    QMap<QString, QTranslator *> translators;
};

WebMessageCatalogues &webMessageCatalogues()
{
    // Created on the first call; the language guarantees that only one thread constructs it.
    static WebMessageCatalogues catalogues;
    return catalogues;
}

const QString WEB_MESSAGE_PREFIX = QStringLiteral("web_message_");
const QString WEB_MESSAGE_SUFFIX = QStringLiteral(".qm");

// The code among the catalogue codes (as on disk) for the language, in any
// letter case: the code itself, else the first code in alphabetical order
// with the same first two letters; empty when none. Whatever the order of
// the codes given, the same code is found.
QString sameLanguageCode(QStringList codes, const QString &code)
{
    // Codes are compared without letter case first. Those differing only in case are then ordered
    // by case, EN before en, so that no two distinct codes tie and the order of the input has no
    // influence.
    std::sort(codes.begin(), codes.end(), [](const QString &a, const QString &b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    // The full code is sought through the whole list before any prefix is tried; otherwise pt
    // would be taken for pt_BR even when pt_BR exists, since it sorts first.
    for (const QString &candidate : qAsConst(codes)) {
        if (candidate.compare(code, Qt::CaseInsensitive) == 0)
            return candidate;
    }
    // With de, pt_BR and pt_PT, the code pt gives pt_BR, the first of the two in order.
    const QString prefix = code.left(2);
    for (const QString &candidate : qAsConst(codes)) {
        if (candidate.left(2).compare(prefix, Qt::CaseInsensitive) == 0)
            return candidate;
    }
    return QString();
}

// The stored code for the language: its own (sameLanguageCode), else
// English; empty when none of them has a catalogue.
QString resolveWebMessageLanguage(const QMap<QString, QTranslator *> &translators, const QString &code)
{
    // With en and fr loaded, fr_CA gives fr, while ja has no relative and gives en.
    const QString same = sameLanguageCode(translators.keys(), code);
    if (!same.isEmpty())
        return same;
    return translators.contains(WEB_MESSAGE_ENGLISH) ? WEB_MESSAGE_ENGLISH : QString();
}

} // namespace

// Reads the catalogues on the first call and returns at once on later ones, until unload clears
// the flag. The lookups call it themselves, so no separate start-up call is needed.
void TrVoWebMessagesMgr::load()
{
    WebMessageCatalogues &catalogues = webMessageCatalogues();
    // A second thread waits here until the first has filled the map, then finds the flag set.
    QMutexLocker lock(&catalogues.mutex);
    if (catalogues.loaded)
        return;
    // Set before the files are read, so a folder without usable catalogues is not searched again
    // at each lookup.
    catalogues.loaded = true;
    if (!catalogues.postRoutineAdded) {
        catalogues.postRoutineAdded = true;
        // Qt runs this routine while the QCoreApplication is being destroyed, so the translators
        // are deleted before static objects are.
        qAddPostRoutine(&TrVoWebMessagesMgr::unload);
    }
    // The site's languages are those of the site-message catalogues, not
    // those of the interface: the program ships its interface in English only.
    const QString folder = ApplicationUtils::pathLanguages();
    const QStringList codes = LocalisationTools::findLanguagesFromTranslationMask(folder, WEB_MESSAGE_PREFIX);
    for (const QString &code : codes) {
        // For the code fr this is web_message_fr.qm.
        const QString fileName = WEB_MESSAGE_PREFIX + code + WEB_MESSAGE_SUFFIX;
        auto *translator = new QTranslator();
        // Only catalogues that load enter the map; missingCatalogues relies on this to tell which
        // ones failed.
        if (translator->load(fileName, folder)) {
            catalogues.translators.insert(code, translator);
        } else {
            delete translator;
            LOG_RECORD(LogRecord::Trace) << "cant load " << fileName << " !";
        }
    }
}

// Deletes the translators and clears the flag, so that the next lookup reads the files again.
// Pointers taken from the map before are invalid afterwards.
void TrVoWebMessagesMgr::unload()
{
    WebMessageCatalogues &catalogues = webMessageCatalogues();
    QMutexLocker lock(&catalogues.mutex);
    qDeleteAll(catalogues.translators);
    catalogues.translators.clear();
    catalogues.loaded = false;
}

// Tries the catalogue of the language, then a related one, then the English one, and ends with the
// source text. An empty code means the current language of the LanguageManager, when there is one.
// An unknown id gives an empty string.
QString TrVoWebMessagesMgr::text(int id, const QString &code)
{
    const WebMessageEntry *entry = findWebMessage(id);
    const QString context = groupContext(entry ? entry->group : GROUP_FORMULARY);
    const QString defaultText = entry ? QString::fromLatin1(entry->text) : QString();
    QString lang = code;
    if (lang.isEmpty() && LanguageManager::instance())
        lang = LanguageManager::instance()->currentIsoCode();

    // The map is empty until the first load, so this must come before the language is resolved.
    load();
    const QMap<QString, QTranslator *> &translators = webMessageCatalogues().translators;
    // When no language resolves, the code is empty and value returns null.
    const QTranslator *translator = translators.value(resolveWebMessageLanguage(translators, lang));
    // Without any catalogue the English default text is still a readable text.
    if (!translator || !entry)
        return defaultText;
    // An empty result means the catalogue has no translation for this context and source text.
    const QString translation = translator->translate(context.toLatin1().constData(), entry->text);
    return translation.isEmpty() ? defaultText : translation;
}

// Compares the catalogues the installation lists with those that really loaded, for the languages
// asked. If fr is listed but did not load, asking for both fr and fr_CA reports
// languages/web_message_fr.qm once.
QStringList TrVoWebMessagesMgr::missingCatalogues(const QStringList &codes)
{
    // The catalogues the installation has: "languages/web_message_<code>.qm".
    const QString listPrefix = QStringLiteral("languages/") + WEB_MESSAGE_PREFIX;
    QStringList listedCodes;
    for (const QString &file : ApplicationUtils::listedDataFiles(listPrefix)) {
        // Cutting prefix and suffix from languages/web_message_fr.qm leaves fr.
        if (file.endsWith(WEB_MESSAGE_SUFFIX))
            listedCodes << file.mid(listPrefix.size()).chopped(WEB_MESSAGE_SUFFIX.size());
    }
    load();
    const QStringList loaded = webMessageCatalogues().translators.keys();
    QStringList missing;
    for (const QString &code : codes) {
        // A language the installation has no catalogue for takes the English
        // texts, as it should.
        const QString needed = sameLanguageCode(listedCodes, code);
        const QString file = listPrefix + needed + WEB_MESSAGE_SUFFIX;
        if (!needed.isEmpty() && !loaded.contains(needed) && !missing.contains(file))
            missing << file;
    }
    return missing;
}

// Repeats the contexts of the table's QT_TRANSLATE_NOOP entries and also starts the message keys,
// so both depend on these strings. A new group needs a case here, since an unknown one gives an
// empty context.
QString TrVoWebMessagesMgr::groupContext(int group)
{
    switch (group) {
    case GROUP_FORMULARY:
        return QStringLiteral("WebMessage:Formulary");
    case GROUP_COOKIE_BANNER:
        return QStringLiteral("WebMessage:CookieBanner");
    case GROUP_RESTRICT_AREA:
        return QStringLiteral("WebMessage:RestrictArea");
    case GROUP_DIALOG:
        return QStringLiteral("WebMessage:Dialog");
    case GROUP_SEARCH:
        return QStringLiteral("WebMessage:Search");
    case GROUP_PAGE:
        return QStringLiteral("WebMessage:Page");
    default:
        return QString();
    }
}

// Joins context and source text, never a translation, so the key is the same in every language:
// DIALOG_CLOSE gives WebMessage:Dialog:Close. All unknown ids share the key WebMessage:Formulary:
// with nothing after the last colon.
QString TrVoWebMessagesMgr::messageKey(int id)
{
    const WebMessageEntry *entry = findWebMessage(id);
    return groupContext(entry ? entry->group : GROUP_FORMULARY) + QLatin1Char(':') +
           (entry ? QString::fromLatin1(entry->text) : QString());
}

// Adds every message of the table in the given language, replacing values already under the same
// keys. The keys are lower-cased, such as webmessage:dialog:close, and readers of the map must use
// that form.
void TrVoWebMessagesMgr::fillMessages(QVariantMap &map, const QString &code)
{
    for (const WebMessageEntry &entry : WEB_MESSAGES)
        map.insert(messageKey(entry.id).toLower(), text(entry.id, code));
}

// Builds the same key as fillMessages, so it replaces the default text. Call it after
// fillMessages, which would otherwise write the default over it.
void TrVoWebMessagesMgr::setMessage(QVariantMap &map, int id, const QString &text)
{
    map.insert(messageKey(id).toLower(), text);
}
