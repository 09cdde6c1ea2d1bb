#pragma once

#include "TrApiModule_Base.h"

class QUrl;

// The DeepL translation service (its API v2 over https): one text per
// request, the service key in the "Authorization" header only.
class TrApi_Deepl : public TrApiModule_Base
{
public:
    static const QString KEY_PLUGIN;

    // The service at the address given (tests' loopback server), or at its
    // public address when empty: the free one for keys ending ":fx".
    explicit TrApi_Deepl(const QString &baseAddress = QString());

    QString pluginKey() const override { return KEY_PLUGIN; }
    // A regional form the service does not name (fr_CA) is read as its
    // language (fr).
    QString langCode(const QString &isoCode) const override;
    QStringList supportedLangCodes() const override;
    QString serviceName() const override;
    void prepare(TrApiProcessorContext *prepared) const override;
    KeyTest testApiKey() const override;

protected:
    bool translate(TrApiProcessorContext *context, const TrApiProcessorContext &prepared,
                   const CancelCheck &cancelled) const override;

private:
    // The address of the service's operation for the key; invalid when the
    // base address is neither https nor the loopback.
    QUrl operationUrl(const QString &key, const QString &operation) const;

    QString mBaseAddress;
};
