/*
 * Runs each HTTP request on a fresh libcurl handle, blocking, and collects the body in the
 * caller's byte array. The getData and postData calls differ in the configure step they pass down;
 * perform applies it after its common options, so it can add to them or override them. During the
 * transfer libcurl calls back into the object through onWrite and onProgress, which work on the
 * target, limit and cancel state that perform sets up or checks. Failures go through fail, so the
 * caller gets an error text and empty data.
 */
#include "HTTPCurl.h"

#include <QCoreApplication>
#include <QUrl>

#include <curl/curl.h>

#include <memory>

namespace {

QString httpTr(const char *text)
{
    return QCoreApplication::translate("HTTPCurl", text);
}

struct CurlDeleter
{
    void operator()(CURL *handle) const { curl_easy_cleanup(handle); }
};

bool isWebUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    // An address without a scheme, such as "www/page", fails here: nothing is guessed in front of
    // it.
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// The string options exist from libcurl 7.85.0 (0x075500), which deprecates the bit masks.
// Redirections have an option of their own, so both are set.
void restrictToWeb(CURL *handle)
{
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
}

} // namespace

// libcurl's callbacks, with the exact signatures it calls.
struct HTTPCurlCallbacks
{
    static size_t onWrite(char *bytes, size_t size, size_t count, void *client)
    {
        auto *self = static_cast<HTTPCurl *>(client);
        const qint64 length = qint64(size * count);
        // Checked before appending, so the target never grows past the limit: with a limit of 100
        // and 90 bytes held, a piece of 10 is taken and one of 11 refused. Returning 0 for a piece
        // that is not empty makes libcurl stop with a write error; the flag lets perform tell this
        // case from other write errors.
        if (self->mTarget->size() + length > self->mMaxBytes) {
            self->mOverLimit = true;
            return 0;
        }
        self->mTarget->append(bytes, int(length));
        return size * count;
    }

    // Called at least once a second, also while waiting: the cancel point.
    static int onProgress(void *client, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        // Any value but 0 makes libcurl end the transfer with CURLE_ABORTED_BY_CALLBACK, which
        // perform reports as a cancellation.
        return static_cast<HTTPCurl *>(client)->isCancelled() ? 1 : 0;
    }
};

HTTPCurl::HTTPCurl(qint64 maxBytes) : mMaxBytes(maxBytes) {}

void HTTPCurl::setTimeoutMs(int milliseconds)
{
    mTimeoutMs = milliseconds;
}

void HTTPCurl::cancel()
{
    mCancelled = true;
}

bool HTTPCurl::isCancelled() const
{
    return mCancelled || (mCancelCheck && mCancelCheck());
}

bool HTTPCurl::fail(const QString &message, QByteArray &data)
{
    data.clear();
    setError(message);
    return false;
}

bool HTTPCurl::getData(const QString &url, QByteArray &data)
{
    return perform(url, data, [](void *handle) {
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 10L);
    });
}

bool HTTPCurl::getData(const QString &url, const QList<QByteArray> &headers, QByteArray &data)
{
    return performWithHeaders(url, headers, data,
                              [](void *handle) { curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L); });
}

bool HTTPCurl::postData(const QString &url, const QList<QByteArray> &headers, const QByteArray &body,
                        QByteArray &data)
{
    return performWithHeaders(url, headers, data, [&body](void *handle) {
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        // libcurl does not copy the body, it keeps this pointer; the caller's array outlives the
        // blocking call. The explicit size lets a body hold zero bytes.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body.constData());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    });
}

bool HTTPCurl::performWithHeaders(const QString &url, const QList<QByteArray> &headers, QByteArray &data,
                                  const std::function<void(void *handle)> &configure)
{
    // Owns the headers until this function returns, because libcurl reads the list during the
    // transfer without copying it.
    std::unique_ptr<curl_slist, void (*)(curl_slist *)> list(nullptr, curl_slist_free_all);
    // "Expect:" keeps libcurl from waiting for a go-ahead before larger bodies.
    for (const QByteArray &header : headers + QList<QByteArray>{QByteArrayLiteral("Expect:")}) {
        // Appending returns the list's head, or null when it could not.
        curl_slist *head = curl_slist_append(list.get(), header.constData());
        if (!head)
            return fail(httpTr("The download of %1 could not start.").arg(url), data);
        // Later appends return the same head, so only the first is stored: resetting to the
        // pointer already held would free the list in use.
        if (!list)
            list.reset(head);
    }
    const bool ok = perform(url, data, [&](void *handle) {
        configure(handle);
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, list.get());
        // Set after configure, so that no request with headers can turn redirections back on.
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    });
    // perform lets statuses below 400 through. An unfollowed 302 would otherwise pass its
    // redirection page off as the answer.
    if (ok && mHttpStatus >= 300)
        return fail(httpTr("The server answered %1 for %2.").arg(mHttpStatus).arg(url), data);
    return ok;
}

bool HTTPCurl::perform(const QString &url, QByteArray &data,
                       const std::function<void(void *handle)> &configure)
{
    // Results of the previous request are cleared before the first check, so an address refused
    // below leaves status 0 and no data.
    data.clear();
    clearError();
    mHttpStatus = 0;
    mOverLimit = false;
    const QUrl parsed(url);
    if (!isWebUrl(parsed))
        return fail(httpTr("Only http and https addresses can be downloaded: %1").arg(url), data);
    if (isCancelled())
        return fail(httpTr("The download of %1 was cancelled.").arg(url), data);
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl)
        return fail(httpTr("The download of %1 could not start.").arg(url), data);
    CURL *handle = curl.get();
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const QByteArray address = parsed.toEncoded();
    const QByteArray agent =
        (QCoreApplication::applicationName() + QLatin1Char('/') + QCoreApplication::applicationVersion())
            .toUtf8();
    curl_easy_setopt(handle, CURLOPT_URL, address.constData());
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(handle, CURLOPT_USERAGENT, agent.constData());
    // Keeps libcurl from using signals for its timeouts, which is unsafe in a program with several
    // threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    restrictToWeb(handle);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long(mTimeoutMs));
    // Refuses at once when the announced length is over the limit; onWrite
    // stops bodies that announce none.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(mMaxBytes));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &HTTPCurlCallbacks::onWrite);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    // Progress calls are off by default; without this line onProgress would not run and a transfer
    // under way could not be cancelled.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &HTTPCurlCallbacks::onProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this);
    configure(handle);

    // onWrite appends through this pointer, which is valid only while the transfer runs.
    mTarget = &data;
    const CURLcode code = curl_easy_perform(handle);
    mTarget = nullptr;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &mHttpStatus);

    // Tested before the general failure: a stop by onWrite comes back as a plain write error,
    // whose text would not mention the limit.
    if (mOverLimit || code == CURLE_FILESIZE_EXCEEDED)
        return fail(httpTr("%1 is larger than the limit of %2 bytes.").arg(url).arg(mMaxBytes), data);
    if (code == CURLE_ABORTED_BY_CALLBACK)
        return fail(httpTr("The download of %1 was cancelled.").arg(url), data);
    if (code != CURLE_OK) {
        // libcurl may leave the buffer empty; the generic text of the code then stands in.
        const QString reason = QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(code));
        return fail(httpTr("The download of %1 failed: %2").arg(url, reason), data);
    }
    // To libcurl a 404 is a completed transfer, so the status is tested separately. The error page
    // is dropped, but httpStatus() keeps the code.
    if (mHttpStatus >= 400)
        return fail(httpTr("The server answered %1 for %2.").arg(mHttpStatus).arg(url), data);
    return true;
}
