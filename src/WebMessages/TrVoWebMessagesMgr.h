#pragma once

#include <QString>
#include <QVariantMap>

// The fixed texts of the generated site (form answers, cookie banner,
// restricted area, dialogs, search, untitled page), each with an id, a
// group and an English default text, translated into the site's languages
// by the "web_message_<code>.qm" catalogues of the installed languages
// folder, one per site language. Process-wide; the catalogues are loaded once, at start-up,
// and only read afterwards (also from the publication's worker thread).
class TrVoWebMessagesMgr
{
public:
    enum Group { GROUP_FORMULARY = 0, GROUP_COOKIE_BANNER, GROUP_RESTRICT_AREA, GROUP_DIALOG, GROUP_SEARCH, GROUP_PAGE };

    enum Message {
        FORM_SENT = 0,
        COOKIE_WARNING = 1,
        COOKIE_UNDERSTAND = 2,
        COOKIE_LEARN_MORE = 3,
        RESTRICT_WELCOME = 4,
        RESTRICT_LOGIN = 5,
        RESTRICT_PASSWORD = 6,
        RESTRICT_AUTH_FAILED = 7,
        RESTRICT_BUTTON = 8,
        RESTRICT_NOT_AVAILABLE = 9,
        DIALOG_CLOSE = 13,
        SEARCH_PLACEHOLDER = 14,
        SEARCH_NO_RESULT = 15,
        SEARCH_FILL_CRITERIAS = 16,
        PAGE_UNTITLED = 17,
        // What a second-generation form tells the visitor, besides FORM_SENT.
        FORM_NO_RECIPIENT = 18,
        FORM_INVALID_RECIPIENT = 19,
        FORM_PREVIEW = 20,
        FORM_MANDATORY = 21,
        FORM_FILE_TOO_LARGE = 22,
        FORM_INVALID_VALUE = 23,
        FORM_NOT_SENT = 24
    };

    // Loads every "web_message_<code>.qm" catalogue of the languages folder;
    // once per process (later calls do nothing).
    static void load();
    // Deletes the loaded catalogues; run when the application ends.
    static void unload();

    // The message in the language: its catalogue (the code in any letter
    // case), else the first in alphabetical order of the catalogues with the
    // same first two letters ("pt" finds "pt_BR" before "pt_PT"), else the
    // English one, else the English default text. An empty code stands for
    // the editor's current language.
    static QString text(int id, const QString &code);
    // The catalogues of the data folder's list that text() would take the
    // texts of the languages (message codes) from, chosen as text() chooses
    // them, and that it cannot: missing, or not loaded. As the list names
    // them.
    static QStringList missingCatalogues(const QStringList &codes);
    // The translation context of a group; empty for an unknown group.
    static QString groupContext(int group);
    // The group's context, ":" and the default text.
    static QString messageKey(int id);
    // map[lower-cased key] = text(id, code) for every message.
    static void fillMessages(QVariantMap &map, const QString &code);
    // map[lower-cased key of the message] = text.
    static void setMessage(QVariantMap &map, int id, const QString &text);
};
