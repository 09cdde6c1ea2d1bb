#pragma once

#include "Errorable.h"
#include "FTPSettings.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QFile;
typedef void CURL;

// An FTP client on libcurl for one publication: initHost logs in once, the
// transfers then share that connection. TLS (explicit, "AUTH TLS") is asked
// first, with the server's certificate verified against the system's
// authorities and the optional trusted file. A server that refuses TLS gets
// no login unless the settings allow a login in clear (tlsRefused() then
// tells why initHost failed); usedPlainConnection() says when one was made.
// A certificate that does not verify is a failure, never a reason to drop
// TLS. Failures are told in plain words: what was refused, unreachable or
// silent, followed by the FTP server's answer when it refused or failed.
//
// An upload goes to a temporary name in the file's remote folder and is
// renamed over the file once the server holds all of it: a cut upload never
// leaves a truncated file in place of the good one. The temporary name is
// the client's own, one for all its uploads (which go one at a time), of
// the form of the program's partial writes (FileUtils::isPartialWriteName)
// with digits drawn when the client is made: never the name of a file of
// the server, and one a caller records before the uploads, so that the
// leftover of an upload cut short (the program killed) can be removed
// later by that name alone (temporaryPathOf). A server that refuses the
// rename gets the next uploads of the run straight under their names, and
// the log says so.
//
// Remote paths are relative to the settings' remote folder, with "/" between
// folders: an empty path, a leading "/", a backslash, a ".." component or a
// control character is refused before anything reaches the server.
//
// Calls block: run them on a worker thread. The error text of a failure is
// the Errorable's.
class FTPCurl : public Errorable
{
    Q_DECLARE_TR_FUNCTIONS(FTPCurl)

public:
    static constexpr long CONNECT_TIMEOUT_S = 30;
    // A transfer slower than 1 byte/s for this long is abandoned.
    static constexpr long STALL_TIMEOUT_S = 60;

    FTPCurl();
    ~FTPCurl() override;
    FTPCurl(const FTPCurl &) = delete;
    FTPCurl &operator=(const FTPCurl &) = delete;

    // Connects and logs in; false with the reason. Settings without a host
    // or without a user name are refused before anything is sent.
    bool initHost(const FTPSettings &settings);
    // Uploads the local file under the remote path, creating the missing
    // folders on the way, and asks the server the uploaded file's size
    // (SIZE) before it takes the file's name: an upload the server holds only
    // in part fails. The last argument is kept for the callers' form; the
    // file is always sent in binary.
    bool putFile(const QString &localPath, const QString &remotePath, bool binary = true);
    // Deletes the remote file; false with the reason, and the server's
    // answer code in lastResponseCode() (550: no such file).
    bool removeResource(const QString &remotePath);
    // The names in a folder under the remote folder (empty: the remote
    // folder itself), as the server lists them (NLST); false with the
    // reason, the server's answer code in lastResponseCode().
    bool listFolder(const QString &remotePath, QStringList *names);

    // True when the server refused TLS and the connection is in clear.
    bool usedPlainConnection() const { return mPlain; }
    // True when initHost failed because the server refused TLS and the
    // settings do not allow a login in clear: nothing was sent to log in.
    bool tlsRefused() const { return mTlsRefused; }
    // True when initHost failed because the server refused the user name
    // or the password (530).
    bool loginRefused() const { return mLoginRefused; }
    // The server's answer code of the last command that failed or ended.
    long lastResponseCode() const { return mResponseCode; }

    // Where an upload of the remote path goes before it takes its name: the
    // client's temporary name in the path's folder.
    QString temporaryPathOf(const QString &remotePath) const;

    // Whether the remote path may be sent to the server; the reason otherwise.
    static bool checkRemotePath(const QString &remotePath, QString *error = nullptr);
    // Whether the settings' remote folder (empty, or a relative path whose
    // "/" at either end are dropped) may be used; the reason otherwise.
    static bool checkRemoteFolder(const QString &folder, QString *error = nullptr);

private:
    struct CurlDeleter
    {
        void operator()(CURL *handle) const;
    };
    // Prepares the handle for a connection with or without TLS.
    bool setupHandle(bool withTls);
    // Clears the error; false with the reason when there is no connection
    // or the remote path is refused.
    bool canTransfer(const QString &remotePath);
    // Runs the handle as prepared; false with the reason set.
    bool perform(const QString &what);
    // Whether the request just run (its curl code) failed because the server
    // refused the login.
    bool isLoginRefusal(int code) const;
    // The failure of the request just run (its curl code), in plain words;
    // `what` names the request.
    QString failureText(int code, const QString &what) const;
    // The text followed by the FTP server's answer to the request just run,
    // when the server refused it or failed (a 4xx or 5xx reply).
    QString withServerAnswer(const QString &text) const;
    // Sends the file under the remote path and checks its size there; the
    // messages name the file by `shownPath`.
    bool upload(QFile &file, const QString &remotePath, const QString &shownPath);
    // Renames a file of the remote folder over another; false with the reason.
    bool rename(const QString &fromPath, const QString &toPath);
    // Removes a file the client left, keeping the error of the caller.
    void discard(const QString &remotePath);
    // Runs the commands (their paths from commandPath) from the folder the
    // server opened at the login; false with the reason.
    bool runCommands(const QList<QByteArray> &commands, const QString &what);
    // The remote path as a command names it: absolute, from the folder the
    // server opened at the login; false with the reason when it cannot be.
    bool commandPath(const QString &remotePath, QByteArray *path);
    // The URL of the remote path, under the remote folder.
    QByteArray urlOf(const QString &remotePath) const;
    // The URL of the folder the server opens after the login, ending with "/".
    QByteArray serverUrl() const;
    void resetTransferOptions();
    // After an upload (the handle still on its URL): false with the reason
    // when the server tells another size than the file's.
    bool checkUploadedSize(const QString &shownPath, qint64 size);

    std::unique_ptr<CURL, CurlDeleter> mCurl;
    // The name of every upload of this client until it is complete.
    const QString mPartialName;
    FTPSettings mSettings;
    QString mRemoteFolder;
    // Folder the server opened after the login, as it answered PWD.
    QString mEntryPath;
    bool mPlain = false;
    bool mTlsRefused = false;
    bool mLoginRefused = false;
    // The server refused a rename: the uploads go straight to their names.
    bool mRenameRefused = false;
    long mResponseCode = 0;
    // The last reply line of the server in the request just run.
    QByteArray mLastReply;
    char mErrorBuffer[256] = {};
};
