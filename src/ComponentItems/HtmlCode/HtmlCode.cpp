/*
 * Holds the shared text and the per-language texts side by side; mLangDependant decides which of
 * them code() reads and setCode() writes, and the other stays stored.
 */
#include "HtmlCode.h"

#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "SContext.h"

HtmlCode::HtmlCode(bool enabled) : mEnabled(enabled) {}

QString HtmlCode::code(const QString &lang) const
{
    // A language without an entry gives an empty text, not the shared code.
    return mLangDependant ? mCodeByLang.value(lang) : mCodeHtml;
}

bool HtmlCode::hasCode(const QString &lang) const
{
    return mEnabled && !code(lang).isEmpty();
}

QString HtmlCode::codeForContext(const QString &lang, const Project *project) const
{
    if (!mEnabled || (project && project->projectData().debugSettings().isEnabled()))
        return QString();
    return code(lang);
}

void HtmlCode::setCode(const QString &lang, const QString &code)
{
    if (mLangDependant)
        mCodeByLang.insert(lang, code);
    else
        mCodeHtml = code;
}

void HtmlCode::switchLangDependant(bool on, const QString &shownLang, const QStringList &languages)
{
    // Without this return, switching on twice would overwrite the languages' own texts with the
    // shared one.
    if (on == mLangDependant)
        return;
    if (on) {
        // Texts left from an earlier per-language period are replaced: with "A" shared and "B"
        // kept for fr, fr becomes "A".
        for (const QString &lang : languages)
            mCodeByLang.insert(lang, mCodeHtml);
        // The shown language may be absent from the list, and its text must stay on screen.
        if (!shownLang.isEmpty())
            mCodeByLang.insert(shownLang, mCodeHtml);
    } else {
        mCodeHtml = mCodeByLang.value(shownLang);
    }
    mLangDependant = on;
}

void HtmlCode::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("enabled"), mEnabled);
    c.sync(QStringLiteral("code_html"), mCodeHtml);
    c.sync(QStringLiteral("files"), mFiles);
    c.sync(QStringLiteral("syntax"), mSyntax);
    c.sync(QStringLiteral("IsLangDependant"), mLangDependant);
    c.sync(QStringLiteral("HtmlCodeByLang"), mCodeByLang);
}
