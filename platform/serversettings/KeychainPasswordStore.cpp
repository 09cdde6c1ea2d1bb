#include "KeychainPasswordStore.h"

#include "LogRecord.h"

#include <QEventLoop>
#include <QTimer>

#include <qt5keychain/keychain.h>

namespace {

// Runs the job in the calling thread and waits for its end, at most the
// timeout; false when it did not end in time.
bool runJob(QKeychain::Job &job)
{
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(KeychainPasswordStore::ANSWER_TIMEOUT_MS, &loop, &QEventLoop::quit);
    job.setAutoDelete(false);
    job.start();
    if (!finished)
        loop.exec();
    return finished;
}

} // namespace

KeychainPasswordStore::KeychainPasswordStore(const QString &service) : mService(service) {}

void KeychainPasswordStore::fallBackToMemory(const QString &reason)
{
    if (!mInMemory.exchange(true))
        LOG_RECORD(LogRecord::Failure) << "The system key store does not answer (" << reason
                                       << "): passwords are kept until the program quits.";
}

bool KeychainPasswordStore::readPassword(const QString &key, QString *password, QString *error)
{
    if (mInMemory)
        return mMemory.readPassword(key, password, error);
    QKeychain::ReadPasswordJob job(mService);
    job.setKey(key);
    if (!runJob(job)) {
        fallBackToMemory(QStringLiteral("no answer"));
        return mMemory.readPassword(key, password, error);
    }
    if (job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound) {
        if (password)
            *password = job.error() == QKeychain::NoError ? job.textData() : QString();
        return true;
    }
    fallBackToMemory(job.errorString());
    return mMemory.readPassword(key, password, error);
}

bool KeychainPasswordStore::writePassword(const QString &key, const QString &password, QString *error)
{
    // Memory holds it too: a store that stops answering later loses nothing
    // of this session.
    mMemory.writePassword(key, password);
    if (!mInMemory) {
        QKeychain::WritePasswordJob job(mService);
        job.setKey(key);
        job.setTextData(password);
        if (!runJob(job))
            fallBackToMemory(QStringLiteral("no answer"));
        else if (job.error() != QKeychain::NoError)
            fallBackToMemory(job.errorString());
        else
            return true;
    }
    if (error)
        *error = MemoryPasswordStore::notPersistentReason();
    return false;
}

bool KeychainPasswordStore::removePassword(const QString &key, QString *error)
{
    mMemory.removePassword(key);
    if (mInMemory)
        return true;
    QKeychain::DeletePasswordJob job(mService);
    job.setKey(key);
    const bool answered = runJob(job);
    if (answered && (job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound))
        return true;
    const QString reason = answered ? job.errorString() : QStringLiteral("no answer");
    if (!answered)
        fallBackToMemory(reason);
    if (error)
        *error = reason;
    return false;
}
