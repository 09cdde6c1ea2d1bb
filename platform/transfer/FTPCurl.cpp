/*
 * Uploads, removes and lists files on an FTP server through one libcurl handle that is kept
 * between calls. initHost() must succeed first: it checks the settings, logs in and stores the
 * folder the server opened, from which commandPath() builds absolute paths. A file goes up under a
 * temporary name, has its size compared and is then renamed, so a broken upload does not replace
 * the old file. Each operation sets its own options on the shared handle and calls
 * resetTransferOptions() afterwards, since what is left set would act on the next one.
 */
#include "FTPCurl.h"

#include "FileUtils.h"
#include "LogRecord.h"

#include <QCoreApplication>
#include <QFile>
#include <QUrl>

#include <curl/curl.h>

#include <cctype>

namespace {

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
    // " /www/site/ " gives "www/site". "/" gives an empty text, which stands for the folder the
    // login opens.
    QString trimmed = folder.trimmed();
    while (trimmed.startsWith(QLatin1Char('/')))
        trimmed.remove(0, 1);
    while (trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    return trimmed;
}

size_t readFromFile(char *buffer, size_t size, size_t count, void *client)
{
    // A read of 0 bytes tells libcurl that the file has ended, so a read error (-1) must be turned
    // into the abort code and not into 0.
    const qint64 read = static_cast<QFile *>(client)->read(buffer, qint64(size * count));
    return read < 0 ? CURL_READFUNC_ABORT : size_t(read);
}

// Answers discarded: a folder listing never reaches the caller.
size_t ignoreData(char *, size_t size, size_t count, void *)
{
    // Any count other than the one received would make libcurl stop the transfer with a write
    // error.
    return size * count;
}

// The longest server reply line a message quotes.
const int MAX_REPLY_LENGTH = 200;

// libcurl hands every reply line of the FTP server to the header function;
// the last one is kept. The lines it makes up itself for a file's size
// ("Content-Length: ...") start with no reply code.
size_t keepReply(char *buffer, size_t size, size_t count, void *client)
{
    // The buffer has no terminating zero, so its length is given. "226 Transfer complete" is kept,
    // as it starts with three digits.
    const QByteArray line = QByteArray(buffer, int(size * count)).trimmed();
    const bool reply = line.size() >= 3 && std::isdigit(uchar(line.at(0))) &&
                       std::isdigit(uchar(line.at(1))) && std::isdigit(uchar(line.at(2)));
    if (reply)
        *static_cast<QByteArray *>(client) = line.left(MAX_REPLY_LENGTH);
    return size * count;
}

size_t appendData(char *buffer, size_t size, size_t count, void *client)
{
    static_cast<QByteArray *>(client)->append(buffer, int(size * count));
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

// The temporary name is drawn once per object and used for all its uploads, which therefore have
// to run one after the other.
FTPCurl::FTPCurl() : mPartialName(FileUtils::newPartialWriteName()) {}

FTPCurl::~FTPCurl() = default;

QString FTPCurl::temporaryPathOf(const QString &remotePath) const
{
    // The temporary file lies in the target's own folder: "a/b/c.html" keeps "a/b/". Without a
    // slash lastIndexOf gives -1, so left(0) is empty and the name stands alone.
    return remotePath.left(remotePath.lastIndexOf(QLatin1Char('/')) + 1) + mPartialName;
}

// Accepts only a relative path that stays below the remote folder. ".." is refused as a whole part
// only: "a/../b" fails, "a..b/c" passes. Control characters are refused because a line break would
// end the FTP command the path is put in. The first rule broken gives the reason.
bool FTPCurl::checkRemotePath(const QString &remotePath, QString *error)
{
    QString reason;
    if (remotePath.isEmpty())
        reason = tr("The remote path is empty.");
    else if (remotePath.startsWith(QLatin1Char('/')))
        reason = tr("The remote path %1 starts with \"/\".").arg(remotePath);
    else if (remotePath.contains(QLatin1Char('\\')))
        reason = tr("The remote path %1 holds a backslash.").arg(remotePath);
    else if (hasControlCharacter(remotePath))
        reason = tr("The remote path %1 holds a control character.").arg(remotePath);
    else if (remotePath.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        reason = tr("The remote path %1 leaves its folder.").arg(remotePath);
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
    // An empty folder is valid here although checkRemotePath() refuses an empty path, so it is
    // tested first.
    if (trimmed.isEmpty() || checkRemotePath(trimmed, &reason))
        return true;
    if (error)
        *error = tr("The remote folder is not valid: %1").arg(reason);
    return false;
}

QByteArray FTPCurl::urlOf(const QString &remotePath) const
{
    QString path = mRemoteFolder.isEmpty() ? remotePath : mRemoteFolder + QLatin1Char('/') + remotePath;
    QByteArray encoded;
    const QStringList parts = path.split(QLatin1Char('/'));
    // Each part is encoded on its own because toPercentEncoding() would turn "/" into "%2F" too.
    // With the folder "www", "a b/c#.txt" becomes "www/a%20b/c%23.txt"; a bare "#" would cut the
    // path off there.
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

// Makes a new handle with the options that stay the same for the whole connection; the former
// handle is closed, and its connection with it. initHost() calls it once per login attempt, so a
// plain attempt starts with nothing left over from the TLS one.
bool FTPCurl::setupHandle(bool withTls)
{
    mCurl.reset(curl_easy_init());
    if (!mCurl) {
        setError(tr("The FTP client could not start."));
        return false;
    }
    CURL *handle = mCurl.get();
    // libcurl keeps this pointer and does not copy the buffer, so mErrorBuffer must live as long
    // as the handle. The same holds for mLastReply below.
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, mErrorBuffer);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "ftp");
#else
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS, long(CURLPROTO_FTP));
#endif
    // CURLUSESSL_ALL demands TLS for the login and the data alike: a server without it makes the
    // call fail with CURLE_USE_SSL_FAILED, the code initHost() waits for, instead of going on in
    // clear.
    curl_easy_setopt(handle, CURLOPT_USE_SSL, long(withTls ? CURLUSESSL_ALL : CURLUSESSL_NONE));
    curl_easy_setopt(handle, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    // The certificate must be signed by a known authority, and with the value 2 it must also name
    // the host that was asked for.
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
    // libcurl copies the strings it is given, so these local byte arrays may end with the method.
    const QByteArray user = mSettings.user.toUtf8();
    const QByteArray password = mSettings.password.toUtf8();
    curl_easy_setopt(handle, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(handle, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_S);
    // Less than 1 byte per second during STALL_TIMEOUT_S ends the transfer. There is no limit on
    // the total time, so a large file on a slow line can still finish.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, STALL_TIMEOUT_S);
    // When the server cannot enter a folder of the path, libcurl creates it and tries to enter
    // again. This is how an upload into a new folder works with no separate step.
    curl_easy_setopt(handle, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_RETRY));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &ignoreData);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &keepReply);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &mLastReply);
    return true;
}

bool FTPCurl::perform(const QString &what)
{
    // Both texts are emptied first: failureText() would otherwise quote the error or the reply of
    // an earlier operation.
    mErrorBuffer[0] = '\0';
    mLastReply.clear();
    const CURLcode code = curl_easy_perform(mCurl.get());
    curl_easy_getinfo(mCurl.get(), CURLINFO_RESPONSE_CODE, &mResponseCode);
    if (code == CURLE_OK)
        return true;
    setError(failureText(code, what));
    return false;
}

bool FTPCurl::isLoginRefusal(int code) const
{
    // 530 is the FTP reply for "not logged in"; it is tested as well because the failure may come
    // with another libcurl code.
    return code == CURLE_LOGIN_DENIED || mResponseCode == 530;
}

QString FTPCurl::failureText(int code, const QString &what) const
{
    // The order decides which reason is given. A refused command that ends with reply 550 gives
    // CURLE_QUOTE_ERROR and so "refused the command", not the text about the remote folder. The
    // replies for a full disk, 452 and 552, come before CURLE_REMOTE_ACCESS_DENIED, so that lack
    // of room is not reported as lack of rights.
    QString reason;
    if (isLoginRefusal(code))
        reason = tr("the server refused the user name or the password");
    else if (code == CURLE_COULDNT_RESOLVE_HOST)
        reason = tr("no server is known by the name %1; check the host name").arg(mSettings.host);
    else if (code == CURLE_COULDNT_CONNECT)
        reason = tr("the server cannot be reached on port %1; check the host, the port and the "
                    "network connection")
                     .arg(mSettings.port);
    else if (code == CURLE_OPERATION_TIMEDOUT || code == CURLE_FTP_ACCEPT_TIMEOUT)
        reason = tr("the server did not answer in time");
    else if (code == CURLE_PEER_FAILED_VERIFICATION)
        reason = tr("the server's certificate was refused: no trusted authority signed it, or it "
                    "names another server");
    else if (code == CURLE_SSL_CACERT_BADFILE)
        reason = tr("the trusted certificate file %1 cannot be read").arg(mSettings.trustedCertificateFile);
    else if (code == CURLE_QUOTE_ERROR)
        reason = tr("the server refused the command");
    else if (mResponseCode == 452 || mResponseCode == 552 || code == CURLE_REMOTE_DISK_FULL)
        reason = tr("the server has no room left: its disk or the account's space is full");
    else if (code == CURLE_REMOTE_ACCESS_DENIED || mResponseCode == 550 || mResponseCode == 553)
        reason = tr("the server refused the remote folder; check the remote folder and the user's "
                    "rights on the server");
    else if (code == CURLE_SEND_ERROR || code == CURLE_RECV_ERROR || code == CURLE_GOT_NOTHING ||
             mResponseCode == 426)
        reason = tr("the connection to the server was lost");
    else
        reason = QString::fromUtf8(mErrorBuffer[0] ? mErrorBuffer : curl_easy_strerror(CURLcode(code)));
    return withServerAnswer(tr("%1 failed: %2.").arg(what, reason));
}

QString FTPCurl::withServerAnswer(const QString &text) const
{
    // Only a refusal or an error (4xx, 5xx) tells why something failed.
    if (mLastReply.startsWith('4') || mLastReply.startsWith('5'))
        return text + QLatin1Char(' ') + tr("The FTP server answered: %1").arg(QString::fromUtf8(mLastReply));
    // Used when the kept line is no refusal but the code is: the number alone is then added.
    if (mResponseCode >= 400)
        return text + QLatin1Char(' ') + tr("The FTP server answered with the code %1.").arg(mResponseCode);
    return text;
}

// Undoes what single operations set. READDATA and QUOTE point to a file and a list that belong to
// the caller and end with its call, so they must not stay in the handle.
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
    mTlsRefused = false;
    mLoginRefused = false;
    mRenameRefused = false;
    mResponseCode = 0;
    mEntryPath.clear();
    // The old connection goes before the settings are checked. If a check fails, mCurl stays empty
    // and canTransfer() refuses every operation, so nothing can reach the former server.
    mCurl.reset();
    if (settings.host.trimmed().isEmpty() || hasControlCharacter(settings.host)) {
        setError(tr("No FTP server is set."));
        return false;
    }
    if (settings.port < 1 || settings.port > 65535) {
        setError(tr("The FTP port %1 is not valid.").arg(settings.port));
        return false;
    }
    QString error;
    if (!checkRemoteFolder(settings.remoteFolder, &error)) {
        setError(error);
        return false;
    }
    // Without one the client would log in as an anonymous visitor.
    if (settings.user.isEmpty()) {
        setError(tr("No user name is set for the FTP server %1: no connection was made.")
                     .arg(settings.host.trimmed()));
        return false;
    }
    mRemoteFolder = trimmedFolder(settings.remoteFolder);
    mSettings.host = settings.host.trimmed();

    // The login, in the folder the server opens: the remote folder may not
    // exist yet, the first upload creates it.
    const QString what = tr("The connection to %1").arg(mSettings.host);
    // TLS is tried first. The plain pass is reached only by the continue below, which needs both a
    // refused TLS and allowPlainLogin; any other failure, such as a wrong password or certificate,
    // ends the login at once.
    for (const bool withTls : {true, false}) {
        if (!setupHandle(withTls))
            return false;
        const QByteArray url = serverUrl();
        curl_easy_setopt(mCurl.get(), CURLOPT_URL, url.constData());
        // No body is asked for: libcurl connects and logs in but fetches no listing.
        curl_easy_setopt(mCurl.get(), CURLOPT_NOBODY, 1L);
        mErrorBuffer[0] = '\0';
        mLastReply.clear();
        // perform() is not used here because it would set an error at once, and a refused TLS may
        // still be followed by the plain attempt.
        const CURLcode code = curl_easy_perform(mCurl.get());
        curl_easy_getinfo(mCurl.get(), CURLINFO_RESPONSE_CODE, &mResponseCode);
        // The server answered AUTH TLS with an error: nothing of the login
        // was sent yet.
        if (code == CURLE_USE_SSL_FAILED && withTls) {
            if (settings.allowPlainLogin)
                continue;
            mTlsRefused = true;
            setError(withServerAnswer(tr("The server %1 does not accept encrypted connections (TLS): the "
                                         "password was not sent.")
                                          .arg(mSettings.host)));
            // A dropped handle marks the object as not connected.
            mCurl.reset();
            return false;
        }
        if (code != CURLE_OK) {
            mLoginRefused = isLoginRefusal(code);
            setError(failureText(code, what));
            mCurl.reset();
            return false;
        }
        mPlain = !withTls;
        break;
    }
    resetTransferOptions();
    const char *entry = nullptr;
    // The folder the server named at the login. If it named none, mEntryPath stays empty and
    // commandPath() refuses to build commands, while uploads by URL still work.
    if (curl_easy_getinfo(mCurl.get(), CURLINFO_FTP_ENTRY_PATH, &entry) == CURLE_OK && entry)
        mEntryPath = QString::fromUtf8(entry);
    return true;
}

// The common start of the operations: it clears the former error, so a caller that needs that text
// must save it first, as discard() does.
bool FTPCurl::canTransfer(const QString &remotePath)
{
    clearError();
    QString error;
    if (!mCurl) {
        setError(tr("No connection to an FTP server."));
        return false;
    }
    if (!checkRemotePath(remotePath, &error)) {
        setError(error);
        return false;
    }
    return true;
}

// Uploads under the temporary name and then renames. If the renaming fails, this file and all
// later ones go straight to their final names until initHost() clears mRenameRefused. The last
// parameter has no effect here.
bool FTPCurl::putFile(const QString &localPath, const QString &remotePath, bool)
{
    if (!canTransfer(remotePath))
        return false;
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(tr("%1 cannot be read: %2").arg(localPath, file.errorString()));
        return false;
    }
    if (!mRenameRefused) {
        const QString temporary = temporaryPathOf(remotePath);
        if (!upload(file, temporary, remotePath)) {
            discard(temporary);
            return false;
        }
        if (rename(temporary, remotePath))
            return true;
        mRenameRefused = true;
        LOG_RECORD(LogRecord::Failure)
            << "The server " << mSettings.host << " refuses to rename files (" << errorMessage()
            << "): the files are now uploaded straight under their names, "
               "so an upload cut short leaves a truncated file until the next run.";
        discard(temporary);
        clearError();
        // The first upload left the file at its end; without going back, the second one would send
        // no bytes.
        if (!file.seek(0)) {
            setError(tr("%1 cannot be read: %2").arg(localPath, file.errorString()));
            return false;
        }
    }
    return upload(file, remotePath, remotePath);
}

bool FTPCurl::upload(QFile &file, const QString &remotePath, const QString &shownPath)
{
    CURL *handle = mCurl.get();
    // remotePath is where the bytes go and shownPath what messages name, so the user reads the
    // final name and not the temporary one.
    const QByteArray url = urlOf(remotePath);
    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(handle, CURLOPT_READFUNCTION, &readFromFile);
    curl_easy_setopt(handle, CURLOPT_READDATA, &file);
    // The size is announced up front, and libcurl reports a partial file if fewer bytes could be
    // read.
    curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE, curl_off_t(file.size()));
    const bool sent = perform(tr("The upload of %1").arg(shownPath));
    resetTransferOptions();
    // The size check relies on the URL set above, which is still in the handle; it must run before
    // another operation changes it.
    return sent && checkUploadedSize(shownPath, file.size());
}

bool FTPCurl::rename(const QString &fromPath, const QString &toPath)
{
    QByteArray from;
    QByteArray to;
    if (!commandPath(fromPath, &from) || !commandPath(toPath, &to))
        return false;
    // RNTO is valid only right after RNFR, so both go in one list. libcurl stops at the first
    // command refused: if the source is missing, RNTO is not sent.
    return runCommands({"RNFR " + from, "RNTO " + to}, tr("The renaming of %1").arg(toPath));
}

void FTPCurl::discard(const QString &remotePath)
{
    // Removing the temporary file is only tidying up. Its own result would overwrite the error and
    // the code of the failure that led here, so both are put back.
    const QString error = errorMessage();
    const long responseCode = mResponseCode;
    removeResource(remotePath);
    setError(error);
    mResponseCode = responseCode;
}

bool FTPCurl::checkUploadedSize(const QString &shownPath, qint64 size)
{
    CURL *handle = mCurl.get();
    // Without a body libcurl asks for the file's size and does not download it.
    curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    mErrorBuffer[0] = '\0';
    mLastReply.clear();
    const CURLcode code = curl_easy_perform(handle);
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &mResponseCode);
    curl_off_t remoteSize = -1;
    curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &remoteSize);
    resetTransferOptions();
    // A server that does not know SIZE cannot tell: the upload stands.
    if (code != CURLE_OK || remoteSize < 0) {
        const bool unknownCommand = mResponseCode == 500 || mResponseCode == 502 || mResponseCode == 504;
        // 500, 502 and 504 mean that the command is unknown or not supported, so a missing answer
        // does not fail the upload. Any other error does, for instance a lost connection or a 550
        // because the file is not there.
        if (unknownCommand || (code == CURLE_OK && remoteSize < 0))
            return true;
        const QString reason = QString::fromUtf8(mErrorBuffer[0] ? mErrorBuffer : curl_easy_strerror(code));
        setError(withServerAnswer(tr("The upload of %1 could not be checked: %2.").arg(shownPath, reason)));
        return false;
    }
    // Of a file of 500 bytes with 300 on the server, the upload counts as incomplete, and
    // putFile() then removes the temporary file.
    if (remoteSize == size)
        return true;
    setError(tr("The upload of %1 is incomplete: the server holds %2 bytes of %3.")
                 .arg(shownPath)
                 .arg(qint64(remoteSize))
                 .arg(size));
    return false;
}

bool FTPCurl::removeResource(const QString &remotePath)
{
    if (!canTransfer(remotePath))
        return false;
    QByteArray path;
    if (!commandPath(remotePath, &path))
        return false;
    // DELE gets the plain absolute path and not the percent-encoded one: commands are sent as they
    // stand, while URLs are decoded by libcurl.
    return runCommands({"DELE " + path}, tr("The removal of %1").arg(remotePath));
}

bool FTPCurl::commandPath(const QString &remotePath, QByteArray *path)
{
    if (mEntryPath.isEmpty()) {
        setError(tr("The server did not tell its folder: %1 cannot be named in a command.").arg(remotePath));
        return false;
    }
    // Commands run before the client changes folder: the path is absolute,
    // from the folder the server opened at the login.
    QString absolute = mEntryPath;
    // "/home/u" with the folder "www" and "a.txt" gives "/home/u/www/a.txt". An entry path of "/"
    // already ends in a slash and gives "/www/a.txt".
    if (!absolute.endsWith(QLatin1Char('/')))
        absolute += QLatin1Char('/');
    if (!mRemoteFolder.isEmpty())
        absolute += mRemoteFolder + QLatin1Char('/');
    absolute += remotePath;
    // The whole path is tested again, since its first part comes from the server and did not pass
    // checkRemotePath().
    if (hasControlCharacter(absolute)) {
        setError(tr("The server's folder holds a control character: %1 cannot be named in a command.")
                     .arg(remotePath));
        return false;
    }
    *path = absolute.toUtf8();
    return true;
}

bool FTPCurl::runCommands(const QList<QByteArray> &commands, const QString &what)
{
    curl_slist *list = nullptr;
    for (const QByteArray &command : commands)
        list = curl_slist_append(list, command.constData());
    // libcurl does not copy the list, so it must live until the transfer has ended. It is freed on
    // return, after resetTransferOptions() has taken it out of the handle.
    const std::unique_ptr<curl_slist, SlistDeleter> owned(list);
    const QByteArray url = serverUrl();
    CURL *handle = mCurl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    // The URL is only the login folder and no body is asked for, so the call does nothing but send
    // the commands.
    curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(handle, CURLOPT_QUOTE, list);
    const bool done = perform(what);
    resetTransferOptions();
    return done;
}

bool FTPCurl::listFolder(const QString &remotePath, QStringList *names)
{
    // Emptied before any check, so a failed listing leaves no names of an earlier one.
    names->clear();
    // The remote folder itself has no path of its own to check.
    if (!canTransfer(remotePath.isEmpty() ? QStringLiteral(".") : remotePath))
        return false;
    QByteArray url = urlOf(remotePath);
    // The closing slash makes libcurl treat the path as a folder to list and not as a file to
    // download: "img" must become "img/".
    if (!url.endsWith('/'))
        url += '/';
    QByteArray listing;
    CURL *handle = mCurl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    // Asks for bare names, one per line, instead of the detailed listing whose form differs
    // between servers.
    curl_easy_setopt(handle, CURLOPT_DIRLISTONLY, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &appendData);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &listing);
    const QString shown = remotePath.isEmpty() ? mRemoteFolder : remotePath;
    const bool listed = perform(tr("The listing of %1").arg(shown.isEmpty() ? QStringLiteral("/") : shown));
    // Restored before the result is looked at, on failure too: listing is a local variable, and a
    // later transfer would write into it after its end.
    curl_easy_setopt(handle, CURLOPT_DIRLISTONLY, 0L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &ignoreData);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, nullptr);
    resetTransferOptions();
    if (!listed)
        return false;
    for (const QByteArray &line : listing.split('\n')) {
        // Lines end in "\r\n", so the split leaves a "\r" that trimming removes. The empty piece
        // after the last line break is skipped.
        const QString name = QString::fromUtf8(line).trimmed();
        if (!name.isEmpty())
            names->append(name);
    }
    return true;
}
