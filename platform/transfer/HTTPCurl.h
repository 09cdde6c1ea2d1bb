#pragma once

#include "Errorable.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>

// HTTP and HTTPS GET and POST on libcurl, refusing bodies larger than a byte
// limit. getData and postData block: run them on a worker thread. cancel() may be called from any
// other thread; it stops the running download and every later one. The error
// text of a failure is the Errorable's.
class HTTPCurl : public Errorable
{
public:
    static constexpr qint64 DEFAULT_MAX_BYTES = 10485760;
    static constexpr int DEFAULT_TIMEOUT_MS = 60000;

    explicit HTTPCurl(qint64 maxBytes = DEFAULT_MAX_BYTES);

    // Time allowed for the whole download.
    void setTimeoutMs(int milliseconds);
    // Downloads url into data (emptied on failure). Only http and https
    // addresses are fetched, redirections included.
    bool getData(const QString &url, QByteArray &data);
    // Posts the body with the headers ("Name: value" each) to url and reads
    // the answer into data (emptied on failure). Only http and https
    // addresses are reached; a redirection is an error, so that neither the
    // body nor the headers go anywhere else.
    bool postData(const QString &url, const QList<QByteArray> &headers, const QByteArray &body,
                  QByteArray &data);
    // Gets url with the headers, under the same rules as postData.
    bool getData(const QString &url, const QList<QByteArray> &headers, QByteArray &data);
    void cancel();
    // Also cancelled while check answers true (asked from the downloading
    // thread, at least once a second).
    void setCancelCheck(const std::function<bool()> &check) { mCancelCheck = check; }
    bool isCancelled() const;
    // The status of the last answer, 0 when none arrived.
    long httpStatus() const { return mHttpStatus; }

private:
    friend struct HTTPCurlCallbacks;
    bool fail(const QString &message, QByteArray &data);
    // Runs the request that configure completes on a handle set up for url.
    // Runs the request with the headers; no redirection is followed.
    bool performWithHeaders(const QString &url, const QList<QByteArray> &headers, QByteArray &data,
                            const std::function<void(void *handle)> &configure);
    bool perform(const QString &url, QByteArray &data, const std::function<void(void *handle)> &configure);

    qint64 mMaxBytes;
    int mTimeoutMs = DEFAULT_TIMEOUT_MS;
    long mHttpStatus = 0;
    bool mOverLimit = false;
    QByteArray *mTarget = nullptr;
    std::atomic<bool> mCancelled{false};
    std::function<bool()> mCancelCheck;
};
