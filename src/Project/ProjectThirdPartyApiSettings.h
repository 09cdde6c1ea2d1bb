#pragma once

#include "Serializable.h"

#include <QMap>

// The analytics measurement code of the site: one for every language, or
// one per language.
class ProjectThirdPartyApiSettings : public Serializable
{
    S_OBJECT(ProjectThirdPartyApiSettings)
public:
    bool isCodeLangDependant() const { return mCodeIsLangDependant; }
    void setCodeLangDependant(bool on) { mCodeIsLangDependant = on; }

    // The language's code when codes are per language (empty when it has
    // none), else the code of every language.
    QString googleAnalyticsCode(const QString &lang) const;
    void setGoogleAnalyticsCode(const QString &lang, const QString &code);
    // The script that the page generator puts into the language's pages;
    // empty when the language has no code or its code is no measurement id.
    QString analyticsSnippet(const QString &lang) const;
    // Whether the code is a measurement id ("G-XXXXXXXXXX", "UA-1234-1"...),
    // the only codes written into pages.
    static bool isValidAnalyticsCode(const QString &code);

    void sync() override;

private:
    QString mGoogleAnalyticsCode;
    bool mCodeIsLangDependant = false;
    QMap<QString, QString> mGoogleAnalyticsCodeByLang;
};
