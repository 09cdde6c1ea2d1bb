/*
 * Translates one text per call through DeepL's HTTP interface and tests whether the service
 * accepts a key. prepare() reads the key into a context; translate() takes it from there, maps the
 * languages to the service's codes, posts a JSON body and leaves a text or an error message in the
 * job's output. testApiKey() calls prepare() itself and asks for the account's usage instead. Both
 * get their address from operationUrl(), which decides where the key may be sent. Each request has
 * its own HTTPCurl, so concurrent calls share no request state.
 */
#include "TrApi_Deepl.h"

#include "HTTPCurl.h"
#include "LogRecord.h"
#include "TrApiAppSettingsEntry.h"
#include "TrApiProcessorContext.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

const QString TrApi_Deepl::KEY_PLUGIN = QStringLiteral("deepl");

namespace {

// The languages the service publishes: its code for each iso code (lower
// case, "_" before the region).
const QHash<QString, QString> &serviceCodes()
{
    // Built once, on the first call, even when several threads arrive together; after that it is
    // only read.
    static const QHash<QString, QString> codes{
        {"ar", "AR"},       {"bg", "BG"},       {"cs", "CS"},       {"da", "DA"}, {"de", "DE"}, {"el", "EL"},
        {"en", "EN"},       {"en_gb", "EN-GB"}, {"en_us", "EN-US"}, {"es", "ES"}, {"et", "ET"}, {"fi", "FI"},
        {"fr", "FR"},       {"hu", "HU"},       {"id", "ID"},       {"it", "IT"}, {"ja", "JA"}, {"ko", "KO"},
        {"lt", "LT"},       {"lv", "LV"},       {"nb", "NB"},       {"nl", "NL"}, {"pl", "PL"}, {"pt", "PT"},
        {"pt_br", "PT-BR"}, {"pt_pt", "PT-PT"}, {"ro", "RO"},       {"ru", "RU"}, {"sk", "SK"}, {"sl", "SL"},
        {"sv", "SV"},       {"tr", "TR"},       {"uk", "UK"},       {"zh", "ZH"}};
    return codes;
}

// The largest answer read from the service.
constexpr qint64 MAX_ANSWER_BYTES = 1048576;
constexpr int REQUEST_TIMEOUT_MS = 60000;
// Status of the service's answer when the account's quota is used up.
constexpr long STATUS_QUOTA_EXCEEDED = 456;
constexpr long STATUS_FORBIDDEN = 403;
constexpr long STATUS_UNAUTHORIZED = 401;

QString deeplTr(const char *text)
{
    return QCoreApplication::translate("TrApi_Deepl", text);
}

// A list, so that translate() can append its content type to it.
QList<QByteArray> authorization(const QString &key)
{
    return {QByteArrayLiteral("Authorization: DeepL-Auth-Key ") + key.toUtf8()};
}

// The request's body: one text, the service's codes of its languages.
QByteArray translationRequest(const TrInputItem &input, const QString &source, const QString &target)
{
    // The text goes in an array of one, which is why readTranslation() expects exactly one
    // translation back. For "Hello" into French the body holds "text":["Hello"] and
    // "target_lang":"FR".
    QJsonObject request{{QStringLiteral("text"), QJsonArray{input.text()}},
                        {QStringLiteral("target_lang"), target}};
    // The service names source languages without their region.
    if (!source.isEmpty())
        request.insert(QStringLiteral("source_lang"), source.section(QLatin1Char('-'), 0, 0));
    // Makes the service keep the tags of a fragment instead of treating them as words to
    // translate.
    if (input.isHtml())
        request.insert(QStringLiteral("tag_handling"), QStringLiteral("html"));
    return QJsonDocument(request).toJson(QJsonDocument::Compact);
}

// The one translation of the answer; false when the answer is not the
// service's form or holds another count of translations.
bool readTranslation(const QByteArray &answer, QString *text)
{
    const QJsonDocument document = QJsonDocument::fromJson(answer);
    // An answer that is not JSON, is no object or lacks the key gives an empty array here, so the
    // count test refuses all of these as well. The caller's text is written only on success.
    const QJsonArray translations = document.object().value(QStringLiteral("translations")).toArray();
    if (translations.size() != 1)
        return false;
    const QJsonValue value = translations.first().toObject().value(QStringLiteral("text"));
    if (!value.isString())
        return false;
    *text = value.toString();
    return true;
}

// The two statuses a user can act on get their own wording; any other failure keeps the message of
// the HTTP layer.
QString failureReason(const HTTPCurl &http)
{
    if (http.httpStatus() == STATUS_QUOTA_EXCEEDED)
        return deeplTr("quota exceeded");
    if (http.httpStatus() == STATUS_FORBIDDEN)
        return deeplTr("the service refused the key");
    return http.errorMessage();
}

} // namespace

TrApi_Deepl::TrApi_Deepl(const QString &baseAddress) : mBaseAddress(baseAddress) {}

// Tries the full code first, then the part before "_": "pt_br" is in the table and gives "PT-BR",
// while "es_mx" is not and falls back to "es", so "ES". An unknown language gives an empty string,
// which translate() refuses as a target but accepts as a source.
QString TrApi_Deepl::langCode(const QString &isoCode) const
{
    const QString iso = TrApiModule_Base::normalizeIsoCode(isoCode).toLower();
    if (iso.isEmpty())
        return QString();
    const QString exact = serviceCodes().value(iso);
    if (!exact.isEmpty())
        return exact;
    return serviceCodes().value(iso.section(QLatin1Char('_'), 0, 0));
}

QStringList TrApi_Deepl::supportedLangCodes() const
{
    QStringList codes = serviceCodes().values();
    // The hash has no fixed order; sorting gives callers the same list each time.
    codes.sort();
    return codes;
}

QString TrApi_Deepl::serviceName() const
{
    return QStringLiteral("DeepL");
}

void TrApi_Deepl::prepare(TrApiProcessorContext *prepared) const
{
    QString error;
    // Emptied first, so that a key left from an earlier call does not pass for the one read now. A
    // failure is only logged here: callers recognise it by the empty key.
    prepared->serviceKey.clear();
    if (!TrApiAppSettingsEntry::readApiKey(KEY_PLUGIN, &prepared->serviceKey, &error))
        LOG_RECORD(LogRecord::Failure) << "The translation service key could not be read: " << error;
}

// Asks for the usage figures, which needs a valid key but translates nothing. No key at all counts
// as refused, without a request. A timeout or a status such as 500 says nothing about the key and
// is reported as unreachable.
TrApiModule_Base::KeyTest TrApi_Deepl::testApiKey() const
{
    TrApiProcessorContext prepared;
    prepare(&prepared);
    if (prepared.serviceKey.isEmpty())
        return KeyTest::Refused;
    const QUrl url = operationUrl(prepared.serviceKey, QStringLiteral("/v2/usage"));
    if (!url.isValid())
        return KeyTest::Unreachable;
    HTTPCurl http(MAX_ANSWER_BYTES);
    http.setTimeoutMs(REQUEST_TIMEOUT_MS);
    QByteArray answer;
    if (http.getData(url.toString(), authorization(prepared.serviceKey), answer) && http.httpStatus() == 200)
        return KeyTest::Accepted;
    // The service answers 403 to a key it does not know (401 without one).
    const long status = http.httpStatus();
    if (status == STATUS_FORBIDDEN || status == STATUS_UNAUTHORIZED)
        return KeyTest::Refused;
    LOG_RECORD(LogRecord::Failure) << "The translation service did not answer the key test: "
                                   << http.errorMessage();
    return KeyTest::Unreachable;
}

// Returns true once the job has its outcome, be it a translation or an error message, and false
// only when the request was cancelled, in which case the output is left as it was.
bool TrApi_Deepl::translate(TrApiProcessorContext *context, const TrApiProcessorContext &prepared,
                            const CancelCheck &cancelled) const
{
    const QUrl url = operationUrl(prepared.serviceKey, QStringLiteral("/v2/translate"));
    const QString target = langCode(context->input.isoLangTarget());
    // Only the target language is required: with an unknown source the request leaves
    // "source_lang" out and the service detects the language.
    if (prepared.serviceKey.isEmpty() || !url.isValid() || target.isEmpty()) {
        context->output.setErrorMessage(deeplTr("the translation service cannot be reached"));
        return true;
    }
    HTTPCurl http(MAX_ANSWER_BYTES);
    http.setTimeoutMs(REQUEST_TIMEOUT_MS);
    http.setCancelCheck(cancelled);
    QList<QByteArray> headers = authorization(prepared.serviceKey);
    headers << QByteArrayLiteral("Content-Type: application/json");
    QByteArray answer;
    const QByteArray body =
        translationRequest(context->input, langCode(context->input.isoLangSource()), target);
    if (!http.postData(url.toString(), headers, body, answer)) {
        // Tested before the failure is described, so that a cancelled request does not leave an
        // error message on its job.
        if (http.isCancelled())
            return false;
        context->output.setErrorMessage(failureReason(http));
        return true;
    }
    QString text;
    if (readTranslation(answer, &text))
        context->output.setTranslatedText(text);
    else
        context->output.setErrorMessage(deeplTr("the translation service's answer could not be read"));
    return true;
}

QUrl TrApi_Deepl::operationUrl(const QString &key, const QString &operation) const
{
    QString base = mBaseAddress;
    if (base.isEmpty())
        base = key.endsWith(QLatin1String(":fx")) ? QStringLiteral("https://api-free.deepl.com")
                                                  : QStringLiteral("https://api.deepl.com");
    const QUrl url(base + operation);
    const bool secure = url.scheme() == QLatin1String("https");
    const bool loopback = url.scheme() == QLatin1String("http") && url.host() == QLatin1String("127.0.0.1");
    return (secure || loopback) && !url.host().isEmpty() ? url : QUrl();
}
