#pragma once

#include "TrApiModule_Base.h"

// The DeepL translation service.
class TrApi_Deepl : public TrApiModule_Base
{
public:
    static const QString KEY_PLUGIN;

    QString pluginKey() const override { return KEY_PLUGIN; }
    // A regional form the service does not name (fr_CA) is read as its
    // language (fr).
    QString langCode(const QString &isoCode) const override;
    QStringList supportedLangCodes() const override;
};
