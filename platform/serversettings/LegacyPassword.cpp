#include "LegacyPassword.h"

#include "LogRecord.h"
#include "PasswordStore.h"
#include "SContext.h"

void LegacyPassword::sync(SContext &context, const QString &storeKey)
{
    // It opens the connection it was read with, not one that another host,
    // port or user has made of it since.
    if (context.isWriting() && storeKey != mStoreKey)
        forget();
    syncKept(context);
    if (context.isReading()) {
        mStoreKey = storeKey;
        moveToStore(storeKey);
    }
}

bool LegacyPassword::forget()
{
    const bool kept = !mKept.isEmpty();
    mKept.clear();
    return kept;
}

void LegacyPassword::syncKept(SContext &context)
{
    if (context.isWriting() && !mKept.isEmpty())
        context.sync(mDocumentKey, mKept);
    if (!context.isReading())
        return;
    mMoved = false;
    mKept.clear();
    mFound = context.hasMember(mDocumentKey);
    mFoundByLastRead = mFound;
    if (mFound)
        context.sync(mDocumentKey, mKept);
}

void LegacyPassword::moveToStore(const QString &storeKey)
{
    if (!mFound)
        return;
    mFound = false;
    QString error;
    // An empty one must not replace a password the store already holds.
    if (mKept.isEmpty() || PasswordStore::current()->writePassword(storeKey, mKept, &error)) {
        mKept.clear();
        mMoved = true;
        return;
    }
    LOG_RECORD(LogRecord::Failure) << "The password of " << storeKey << " stays in its document: " << error;
}
