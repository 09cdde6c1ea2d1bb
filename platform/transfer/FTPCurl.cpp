#include "FTPCurl.h"

#include <QCoreApplication>
#include <QFile>
#include <QUrl>

#include <curl/curl.h>

namespace {

QString ftpTr(const char *text)
{
    return QCoreApplication::translate("FTPCurl", text);
}

bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

// The folder in clean relative form: no "/" at either end.
QString trimmedFolder(const QString &folder)
{
    QString trimmed = folder.trimmed();
    while (trimmed.startsWith(QLatin1Char('/')))
        trimmed.remove(0, 1);
    while (trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    return trimmed;
}

size_t readFromFile(char *buffer, size_t size, size_t count, void *client)
{
    const qint64 read = static_cast<QFile *>(client)->read(buffer, qint64(size * count));
    return read < 0 ? CURL_READFUNC_ABORT : size_t(read);
}

// Answers discarded: a folder listing never reaches the caller.
size_t ignoreData(char *, size_t size, size_t count, void *)
{
    return size * count;
}

struct SlistDeleter
{
    void operator()(curl_slist *list) const { curl_slist_free_all(list); }
};

} // namespace

void FTPCurl::CurlDeleter::operator()(CURL *handle) const
{
    curl_easy_cleanup(handle);
}

FTPCurl::FTPCurl() = default;

FTPCurl::~FTPCurl() = default;

bool FTPCurl::checkRemotePath(const QString &remotePath, QString *error)
{
    QString reason;
    if (remotePath.isEmpty())
        reason = ftpTr("The remote path is empty.");
    else if (remotePath.startsWith(QLatin1Char('/')))
        reason = ftpTr("The remote path %1 starts with \"/\".").arg(remotePath);
    else if (remotePath.contains(QLatin1Char('\\')))
        reason = ftpTr("The remote path %1 holds a backslash.").arg(remotePath);
    else if (hasControlCharacter(remotePath))
        reason = ftpTr("The remote path %1 holds a control character.").arg(remotePath.toHtmlEscaped());
    else if (remotePath.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        reason = ftpTr("The remote path %1 leaves its folder.").arg(remotePath);
    if (reason.isEmpty())
        return true;
    if (error)
        *error = reason;
    return false;
}

bool FTPCurl::checkRemoteFolder(const QString &folder, QString *error)
{
    const QString trimmed = trimmedFolder(folder);
    QString reason;
    if (trimmed.isEmpty() || checkRemotePath(trimmed, &reason))
        return true;
    if (error)
        *error = ftpTr("The remote folder is not valid: %1").arg(reason);
    return false;
}

QByteArray FTPCurl::urlOf(const QString &remotePath) const
{
    QString path = mRemoteFolder.isEmpty() ? remotePath : mRemoteFolder + QLatin1Char('/') + remotePath;
    QByteArray encoded;
    const QStringList parts = path.split(QLatin1Char('/'));
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0)
            encoded += '/';
        encoded += QUrl::toPercentEncoding(parts.at(i));
    }
    return serverUrl() + encoded;
}

QByteArray FTPCurl::serverUrl() const
{
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(mSettings.host);
    url.setPort(mSettings.port);
    return url.toEncoded() + '/';
}

bool FTPCurl::setupHandle(bool withTls)
{
    mCurl.reset(curl_easy_init());
    if (!mCurl) {
        setError(ftpTr("The FTP client could not start."));
        return false;
    }
    CURL *handle = mCurl.get();
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, mErrorBuffer);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "ftp");
#else
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS, long(CURLPROTO_FTP));
#endif
    curl_easy_setopt(handle, CURLOPT_USE_SSL, long(withTls ? CURLUSESSL_ALL : CURLUSESSL_NONE));
    curl_easy_setopt(handle, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // With TLS 1.3 the server may send session tickets on a data connection
    // after the handshake; the client never reads them, and closing a socket
    // with unread data resets it, which can make the server drop the end of
    // an upload it then reports complete. TLS 1.2 sends none there.
    curl_easy_setopt(handle, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2 | CURL_SSLVERSION_MAX_TLSv1_2));
    if (!mSettings.trustedCertificateFile.isEmpty()) {
        const QByteArray file = QFile::encodeName(mSettings.trustedCertificateFile);
        curl_easy_setopt(handle, CURLOPT_CAINFO, file.constData());
    }
    const QByteArray user = mSettings.user.toUtf8();
    const QByteArray password = mSettings.password.toUtf8();
    curl_easy_setopt(handle, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(handle, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_S);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, STALL_TIMEOUT_S);
    curl_easy_setopt(handle, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_RETRY));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &ignoreData);
    return true;
}

bool FTPCurl::perform(const QString &what)
{
    mErrorBuffer[0] = '\0';
    const CURLcode code = curl_easy_perform(mCurl.get());
    curl_easy_getinfo(mCurl.get(), CURLINFO_RESPONSE_CODE, &mResponseCode);
    if (code == CURLE_OK)
        return true;
    const QString reason = QString::fromUtf8(mErrorBuffer[0] ? mErrorBuffer : curl_easy_strerror(code));
    setError(ftpTr("%1 failed: %2").arg(what, reason));
    return false;
}

void FTPCurl::resetTransferOptions()
{
    CURL *handle = mCurl.get();
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(handle, CURLOPT_READDATA, nullptr);
    curl_easy_setopt(handle, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(handle, CURLOPT_QUOTE, nullptr);
}

bool FTPCurl::initHost(const FTPSettings &settings)
{
    clearError();
    mSettings = settings;
    mPlain = false;
    mResponseCode = 0;
    mEntryPath.clear();
    mCurl.reset();
    if (settings.host.trimmed().isEmpty() || hasControlCharacter(settings.host)) {
        setError(ftpTr("No FTP server is set."));
        return false;
    }
    if (settings.port < 1 || settings.port > 65535) {
        setError(ftpTr("The FTP port %1 is not valid.").arg(settings.port));
        return false;
    }
    QString error;
    if (!checkRemoteFolder(settings.remoteFolder, &error)) {
        setError(error);
        return false;
    }
    mRemoteFolder = trimmedFolder(settings.remoteFolder);
    mSettings.host = settings.host.trimmed();

    // The login, in the folder the server opens: the remote folder may not
    // exist yet, the first upload creates it.
    const QString what = ftpTr("The connection to %1").arg(mSettings.host);
    for (const bool withTls : {true, false}) {
        if (!setupHandle(withTls))
            return false;
        const QByteArray url = serverUrl();
        curl_easy_setopt(mCurl.get(), CURLOPT_URL, url.constData());
        curl_easy_setopt(mCurl.get(), CURLOPT_NOBODY, 1L);
        mErrorBuffer[0] = '\0';
        const CURLcode code = curl_easy_perform(mCurl.get());
        curl_easy_getinfo(mCurl.get(), CURLINFO_RESPONSE_CODE, &mResponseCode);
        if (code == CURLE_USE_SSL_FAILED && withTls)
            continue;
        if (code != CURLE_OK) {
            const QString reason =
                QString::fromUtf8(mErrorBuffer[0] ? mErrorBuffer : curl_easy_strerror(code));
            setError(ftpTr("%1 failed: %2").arg(what, reason));
            mCurl.reset();
            return false;
        }
        mPlain = !withTls;
        break;
    }
    resetTransferOptions();
    const char *entry = nullptr;
    if (curl_easy_getinfo(mCurl.get(), CURLINFO_FTP_ENTRY_PATH, &entry) == CURLE_OK && entry)
        mEntryPath = QString::fromUtf8(entry);
    return true;
}

bool FTPCurl::canTransfer(const QString &remotePath)
{
    clearError();
    QString error;
    if (!mCurl) {
        setError(ftpTr("No connection to an FTP server."));
        return false;
    }
    if (!checkRemotePath(remotePath, &error)) {
        setError(error);
        return false;
    }
    return true;
}

bool FTPCurl::putFile(const QString &localPath, const QString &remotePath, bool)
{
    if (!canTransfer(remotePath))
        return false;
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(ftpTr("%1 cannot be read: %2").arg(localPath, file.errorString()));
        return false;
    }
    CURL *handle = mCurl.get();
    const QByteArray url = urlOf(remotePath);
    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(handle, CURLOPT_READFUNCTION, &readFromFile);
    curl_easy_setopt(handle, CURLOPT_READDATA, &file);
    curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE, curl_off_t(file.size()));
    const bool sent = perform(ftpTr("The upload of %1").arg(remotePath));
    resetTransferOptions();
    return sent && checkUploadedSize(remotePath, file.size());
}

bool FTPCurl::checkUploadedSize(const QString &remotePath, qint64 size)
{
    CURL *handle = mCurl.get();
    curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    mErrorBuffer[0] = '\0';
    const CURLcode code = curl_easy_perform(handle);
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &mResponseCode);
    curl_off_t remoteSize = -1;
    curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &remoteSize);
    resetTransferOptions();
    // A server that does not know SIZE cannot tell: the upload stands.
    if (code != CURLE_OK || remoteSize < 0) {
        const bool unknownCommand = mResponseCode == 500 || mResponseCode == 502 || mResponseCode == 504;
        if (unknownCommand || (code == CURLE_OK && remoteSize < 0))
            return true;
        const QString reason = QString::fromUtf8(mErrorBuffer[0] ? mErrorBuffer : curl_easy_strerror(code));
        setError(ftpTr("The upload of %1 could not be checked: %2").arg(remotePath, reason));
        return false;
    }
    if (remoteSize == size)
        return true;
    setError(ftpTr("The upload of %1 is incomplete: the server holds %2 bytes of %3.")
                 .arg(remotePath)
                 .arg(qint64(remoteSize))
                 .arg(size));
    return false;
}

bool FTPCurl::removeResource(const QString &remotePath)
{
    if (!canTransfer(remotePath))
        return false;
    if (mEntryPath.isEmpty()) {
        setError(ftpTr("The server did not tell its folder: %1 cannot be removed.").arg(remotePath));
        return false;
    }
    // The command runs before the client changes folder: the path is
    // absolute, from the folder the server opened at the login.
    QString absolute = mEntryPath;
    if (!absolute.endsWith(QLatin1Char('/')))
        absolute += QLatin1Char('/');
    if (!mRemoteFolder.isEmpty())
        absolute += mRemoteFolder + QLatin1Char('/');
    absolute += remotePath;
    if (hasControlCharacter(absolute)) {
        setError(
            ftpTr("The server's folder cannot be named in a command: %1 cannot be removed.").arg(remotePath));
        return false;
    }
    const QByteArray command = "DELE " + absolute.toUtf8();
    std::unique_ptr<curl_slist, SlistDeleter> commands(curl_slist_append(nullptr, command.constData()));
    const QByteArray url = serverUrl();
    CURL *handle = mCurl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(handle, CURLOPT_QUOTE, commands.get());
    const bool removed = perform(ftpTr("The removal of %1").arg(remotePath));
    resetTransferOptions();
    return removed;
}
