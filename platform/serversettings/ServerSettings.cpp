/*
 * Turns the fields of a connection into what others need: an address, a label, a digest, a store
 * key and the FTP settings. The store key is built afresh from user, host and port at each call,
 * so changing one of them points at another password. A password typed for the present key is read
 * before the stored one.
 */
#include "ServerSettings.h"

#include "LogRecord.h"
#include "PasswordStore.h"
#include "SContext.h"

#include <QCryptographicHash>

void ServerSettings::setHost(const QString &host)
{
    // Compared trimmed, as the store key uses it: a space added around the host keeps the user's
    // answer.
    if (host.trimmed() != mHost.trimmed())
        mPlainLogin = PlainLogin::NotAsked;
    mHost = host;
}

void ServerSettings::setPort(int port)
{
    if (port != mPort)
        mPlainLogin = PlainLogin::NotAsked;
    mPort = port;
}

QString ServerSettings::publicFullAdress() const
{
    QString address = mPublicAddress.trimmed();
    if (address.isEmpty())
        return QString();
    if (!address.contains(QStringLiteral("://")))
        address.prepend(QStringLiteral("https://"));
    if (!address.endsWith(QLatin1Char('/')))
        address += QLatin1Char('/');
    return address;
}

QString ServerSettings::friendlyLabel() const
{
    const QString host = mHost.trimmed();
    if (host.isEmpty())
        return QString();
    QString label = host + QLatin1Char(':') + QString::number(mPort);
    if (!mUser.isEmpty())
        label.prepend(mUser + QLatin1Char('@'));
    const QString folder = mRemoteFolder.trimmed();
    // The slash is added only when missing: "www" and "/www" both end the label as "bob@h:21/www".
    if (!folder.isEmpty())
        label += (folder.startsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + folder;
    return label;
}

// The public address and the certificate file are left out, so changing them keeps the hash.
QString ServerSettings::hashSettings() const
{
    // One field a line: no field can spill into the next.
    const QStringList fields{mHost.trimmed().toLower(), QString::number(mPort), mUser,
                             mRemoteFolder.trimmed()};
    const QByteArray joined = fields.join(QLatin1Char('\n')).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(joined, QCryptographicHash::Sha256).toHex());
}

FTPSettings ServerSettings::ftpSettings() const
{
    FTPSettings settings;
    settings.host = mHost;
    settings.port = mPort;
    settings.user = mUser;
    settings.remoteFolder = mRemoteFolder;
    settings.publicFullAdress = publicFullAdress();
    settings.trustedCertificateFile = mTrustedCertificateFile;
    settings.allowPlainLogin = mPlainLogin == PlainLogin::Allowed;
    // A failed read is only logged: the settings are returned all the same.
    QString error;
    if (!readPassword(&settings.password, &error))
        LOG_RECORD(LogRecord::Failure) << "The FTP password could not be read: " << error;
    return settings;
}

QString ServerSettings::passwordKey() const
{
    return QStringLiteral("ftp://%1@%2:%3").arg(mUser, mHost.trimmed()).arg(mPort);
}

bool ServerSettings::readPassword(QString *password, QString *error) const
{
    return mPendingPassword.read(passwordKey(), password, error);
}

bool ServerSettings::writePendingPassword(QString *error)
{
    // Asked before the write, which empties the typed passwords. Once a new one is typed, a later
    // sync() must not write the older document's copy back.
    if (mPendingPassword.isTyped(passwordKey()))
        mLegacyPassword.forget();
    return mPendingPassword.write(passwordKey(), error);
}

bool ServerSettings::forgetRefusedPassword(const QString &refused, bool *documentChanged, QString *error)
{
    *documentChanged = false;
    // Asks the store itself, since readPassword() would answer with a typed password still
    // waiting.
    PasswordStore *store = PasswordStore::current();
    QString stored;
    if (!store->readPassword(passwordKey(), &stored, error))
        return false;
    if (stored != refused)
        return true;
    *documentChanged = mLegacyPassword.forget();
    // The older copy is forgotten by now, so documentChanged can be true even when the removal
    // fails.
    return store->removePassword(passwordKey(), error);
}

void ServerSettings::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("host"), mHost);
    c.sync(QStringLiteral("port"), mPort, PORT_RANGE);
    c.sync(QStringLiteral("user"), mUser);
    c.sync(QStringLiteral("remote_folder"), mRemoteFolder);
    c.sync(QStringLiteral("public_address"), mPublicAddress);
    c.sync(QStringLiteral("trusted_certificate_file"), mTrustedCertificateFile);
    int plainLogin = int(mPlainLogin);
    c.sync(QStringLiteral("plain_login"), plainLogin);
    // A number other than 1 and 2, such as 7, reads as NotAsked, so the user is asked again.
    if (c.isReading())
        mPlainLogin = plainLogin == int(PlainLogin::Allowed) || plainLogin == int(PlainLogin::Refused)
                          ? PlainLogin(plainLogin)
                          : PlainLogin::NotAsked;
    // Comes last because the key is made of user, host and port, which a read fills in above.
    mLegacyPassword.sync(c, passwordKey());
}
