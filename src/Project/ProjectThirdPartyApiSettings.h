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

    void sync() override;

private:
    QString mGoogleAnalyticsCode;
    bool mCodeIsLangDependant = false;
    QMap<QString, QString> mGoogleAnalyticsCodeByLang;
};
