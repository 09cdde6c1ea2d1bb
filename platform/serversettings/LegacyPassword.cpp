#include "LegacyPassword.h"

#include "LogRecord.h"
#include "PasswordStore.h"
#include "SContext.h"

namespace {

const QString LEGACY_PASSWORD_KEY = QStringLiteral("pwd");

} // namespace

void LegacyPassword::sync(SContext &context, const QString &storeKey)
{
    if (context.isWriting() && !mKept.isEmpty())
        context.sync(LEGACY_PASSWORD_KEY, mKept);
    if (!context.isReading())
        return;
    mMoved = false;
    mKept.clear();
    if (!context.hasMember(LEGACY_PASSWORD_KEY))
        return;
    QString password;
    context.sync(LEGACY_PASSWORD_KEY, password);
    QString error;
    // An empty one must not replace a password the store already holds.
    if (password.isEmpty() || PasswordStore::current()->writePassword(storeKey, password, &error)) {
        mMoved = true;
        return;
    }
    mKept = password;
    LOG_RECORD(LogRecord::Failure) << "The password of " << storeKey
                                   << " stays in the project file: " << error;
}
