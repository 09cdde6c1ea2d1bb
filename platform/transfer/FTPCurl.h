#pragma once

#include "Errorable.h"
#include "FTPSettings.h"

#include <QByteArray>
#include <QString>

#include <memory>

typedef void CURL;

// An FTP client on libcurl for one publication: initHost logs in once, the
// transfers then share that connection. TLS (explicit, "AUTH TLS") is asked
// first, with the server's certificate verified against the system's
// authorities and the optional trusted file; only a server that refuses
// TLS is used without it, and usedPlainConnection() then says so. A
// certificate that does not verify is a failure, never a reason to drop TLS.
//
// Remote paths are relative to the settings' remote folder, with "/" between
// folders: an empty path, a leading "/", a backslash, a ".." component or a
// control character is refused before anything reaches the server.
//
// Calls block: run them on a worker thread. The error text of a failure is
// the Errorable's.
class FTPCurl : public Errorable
{
public:
    static constexpr long CONNECT_TIMEOUT_S = 30;
    // A transfer slower than 1 byte/s for this long is abandoned.
    static constexpr long STALL_TIMEOUT_S = 60;

    FTPCurl();
    ~FTPCurl() override;
    FTPCurl(const FTPCurl &) = delete;
    FTPCurl &operator=(const FTPCurl &) = delete;

    // Connects and logs in; false with the reason.
    bool initHost(const FTPSettings &settings);
    // Uploads the local file under the remote path, creating the missing
    // folders on the way, then asks the server the file's size (SIZE): an
    // upload the server holds only in part fails. The last argument is kept
    // for the callers' form; the file is always sent in binary.
    bool putFile(const QString &localPath, const QString &remotePath, bool binary = true);
    // Deletes the remote file; false with the reason, and the server's
    // answer code in lastResponseCode() (550: no such file).
    bool removeResource(const QString &remotePath);

    // True when the server refused TLS and the connection is in clear.
    bool usedPlainConnection() const { return mPlain; }
    // The server's answer code of the last command that failed or ended.
    long lastResponseCode() const { return mResponseCode; }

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
    // The URL of the remote path, under the remote folder.
    QByteArray urlOf(const QString &remotePath) const;
    // The URL of the folder the server opens after the login, ending with "/".
    QByteArray serverUrl() const;
    void resetTransferOptions();
    // After an upload (the handle still on its URL): false with the reason
    // when the server tells another size than the file's.
    bool checkUploadedSize(const QString &remotePath, qint64 size);

    std::unique_ptr<CURL, CurlDeleter> mCurl;
    FTPSettings mSettings;
    QString mRemoteFolder;
    // Folder the server opened after the login, as it answered PWD.
    QString mEntryPath;
    bool mPlain = false;
    long mResponseCode = 0;
    char mErrorBuffer[256] = {};
};
