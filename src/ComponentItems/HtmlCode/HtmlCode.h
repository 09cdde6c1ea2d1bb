#pragma once

#include "Serializable.h"
#include "WebSynchronization/GenerationImages/WebFileSource.h"

#include <QList>
#include <QMap>
#include <QStringList>

class Project;

// Hand-written code put into the generated site: one text for every
// language, or one per language, and a switch that turns it off.
class HtmlCode : public Serializable
{
    S_OBJECT(HtmlCode)
public:
    explicit HtmlCode(bool enabled = true);

    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool on) { mEnabled = on; }
    // Whether the code differs per language; switching keeps both the shared
    // and the per-language codes.
    bool isLangDependant() const { return mLangDependant; }
    void setLangDependant(bool on) { mLangDependant = on; }
    // Switches as the user does, so that the code shown stays: the shared
    // code becomes the code of each of the languages, or the code of the
    // shown language becomes the shared code.
    void switchLangDependant(bool on, const QString &shownLang, const QStringList &languages);
    // Highlighter kind of the code editor.
    int syntax() const { return mSyntax; }
    void setSyntax(int syntax) { mSyntax = syntax; }

    // The code for the language (per language, or the shared one); ignores "enabled".
    QString code(const QString &lang) const;
    // Enabled and the language's code is not empty.
    bool hasCode(const QString &lang) const;
    // The code shared by every language, whatever "IsLangDependant" says.
    QString sharedCode() const { return mCodeHtml; }
    // The code for the language as a generated page carries it: empty when
    // the record is switched off, or when a project is given whose debug
    // mode is on (a page in debug mode carries no custom code).
    QString codeForContext(const QString &lang, const Project *project = nullptr) const;
    // Stores the code for the language, or as the shared code.
    void setCode(const QString &lang, const QString &code);

    void sync() override;

private:
    bool mEnabled;
    QString mCodeHtml;
    QList<WebFileSource> mFiles;
    int mSyntax = 0;
    bool mLangDependant = false;
    QMap<QString, QString> mCodeByLang;
};
