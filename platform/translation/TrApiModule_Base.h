#pragma once

#include <QString>
#include <QStringList>

// An automatic translation plug-in: the service it talks to and the
// languages that service knows.
class TrApiModule_Base
{
public:
    virtual ~TrApiModule_Base() = default;

    // The key the plug-in is registered under.
    virtual QString pluginKey() const = 0;
    // The service's code for a language given by its iso code ("fr",
    // "pt_br", case ignored); empty when the service does not know it.
    virtual QString langCode(const QString &isoCode) const = 0;
    // The service's codes of every language it knows.
    virtual QStringList supportedLangCodes() const = 0;

    // Whether the service knows the language.
    bool compliantWithAPI(const QString &isoCode) const { return !langCode(isoCode).isEmpty(); }
    // A service's language code as an iso code: "PT-BR" gives "pt_BR".
    static QString normalizeIsoCode(const QString &code);
};
