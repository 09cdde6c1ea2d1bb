#pragma once

#include <QString>

// What FTPCurl needs to reach a server. The remote folder is relative to the
// folder the server opens after the login; every remote path of a transfer
// is relative to it.
struct FTPSettings
{
    QString host;
    int port = 21;
    QString user;
    QString password;
    QString remoteFolder;
    // The site's address on the web (the FTP client does not use it).
    QString publicFullAdress;
    // A file of certificates (PEM) trusted in place of the system's
    // authorities, for a server whose certificate none of them signed.
    // Empty: the system's authorities.
    QString trustedCertificateFile;
    // Whether the user lets the client log in without encryption when the
    // server refuses TLS. Otherwise such a server gets no login at all.
    bool allowPlainLogin = false;
};
