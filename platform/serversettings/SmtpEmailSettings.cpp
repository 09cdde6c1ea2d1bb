#include "SmtpEmailSettings.h"

#include "LogRecord.h"
#include "SContext.h"
#include "ServerSettings.h"

QString SmtpEmailSettings::passwordKey() const
{
    return QStringLiteral("smtp://%1@%2:%3").arg(mUser, mHost.trimmed()).arg(mPort);
}

bool SmtpEmailSettings::readPassword(QString *password, QString *error) const
{
    return mPendingPassword.read(passwordKey(), password, error);
}

bool SmtpEmailSettings::writePendingPassword(QString *error)
{
    // Must precede the write, which empties the typed passwords and would make this check false.
    if (mPendingPassword.isTyped(passwordKey()))
        mLegacyPassword.forget();
    return mPendingPassword.write(passwordKey(), error);
}

QVariantMap SmtpEmailSettings::toVariant() const
{
    QString password;
    QString error;
    // A failed read is only logged, and the map still gets its 'pwd' entry.
    if (!readPassword(&password, &error))
        LOG_RECORD(LogRecord::Failure) << "The SMTP password could not be read: " << error;
    return {{QStringLiteral("enabled"), mEnabled ? 1 : 0},
            {QStringLiteral("host"), mHost},
            {QStringLiteral("protocol"), mProtocol},
            {QStringLiteral("port"), mPort},
            {QStringLiteral("b_auth"), mAuthenticated ? 1 : 0},
            {QStringLiteral("user"), mUser},
            {QStringLiteral("pwd"), password}};
}

void SmtpEmailSettings::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("enabled"), mEnabled);
    c.sync(QStringLiteral("host"), mHost);
    c.sync(QStringLiteral("protocol"), mProtocol);
    c.sync(QStringLiteral("port"), mPort, ServerSettings::PORT_RANGE);
    c.sync(QStringLiteral("b_auth"), mAuthenticated);
    c.sync(QStringLiteral("user"), mUser);
    // The key needs host, port and user, so a read must have filled them first.
    mLegacyPassword.sync(c, passwordKey());
}
