#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class TrApiAppSettingsEntry;
class TrApiProcessorContext;

// An automatic translation plug-in: the service it talks to and the
// languages that service knows.
//
//   TrApiProcessorContext prepared;
//   plugin->prepare(&prepared);              // GUI thread, no request
//   plugin->process(&context, prepared, cancelled);  // any thread
class TrApiModule_Base
{
public:
    using CancelCheck = std::function<bool()>;
    // What the test of the user's service key found.
    enum class KeyTest {
        Accepted,
        // No key is set, or the service answered that it does not know it.
        Refused,
        // No answer came (no connection, unknown host, time out, TLS), or
        // the service failed to give one: nothing is known of the key.
        Unreachable
    };

    virtual ~TrApiModule_Base() = default;

    // The key the plug-in is registered under.
    virtual QString pluginKey() const = 0;
    // The service's code for a language given by its iso code ("fr",
    // "pt_br", case ignored); empty when the service does not know it.
    virtual QString langCode(const QString &isoCode) const = 0;
    // The service's codes of every language it knows.
    virtual QStringList supportedLangCodes() const = 0;
    // The service's name, as the user reads it.
    virtual QString serviceName() const = 0;
    // Reads what the translations need (the user's service key) into the
    // prepared context. Sends nothing.
    virtual void prepare(TrApiProcessorContext *prepared) const = 0;
    // Whether the service accepts the user's service key: one request,
    // none when no key is set (refused). Blocks.
    virtual KeyTest testApiKey() const = 0;

    // Processes the context into its output: the translation, or the reason
    // it failed. A simulated context sends nothing and gets its text prefixed
    // by "[<target iso>] ". Blocks: run it on a worker thread. False when
    // cancelled before an answer came.
    bool process(TrApiProcessorContext *context, const TrApiProcessorContext &prepared,
                 const CancelCheck &cancelled) const;
    // The estimated cost of translating the characters at the user's rate:
    // "No rate set" while the settings (may be null) hold none.
    QString costText(qint64 characters, const TrApiAppSettingsEntry *settings) const;

    // Whether the service knows the language.
    bool compliantWithAPI(const QString &isoCode) const { return !langCode(isoCode).isEmpty(); }
    // A service's language code as an iso code: "PT-BR" gives "pt_BR".
    static QString normalizeIsoCode(const QString &code);

protected:
    // Asks the service for the context's translation; false when cancelled.
    virtual bool translate(TrApiProcessorContext *context, const TrApiProcessorContext &prepared,
                           const CancelCheck &cancelled) const = 0;
};
