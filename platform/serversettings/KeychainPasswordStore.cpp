#include "KeychainPasswordStore.h"

#include "LogRecord.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMutex>
#include <QThread>
#include <QTimer>
#include <QWaitCondition>

#include <qt5keychain/keychain.h>

#include <memory>

namespace {

enum class KeychainOperation { Read, Write, Remove };

// What the key store answered to one call.
struct KeychainAnswer
{
    // False when there was no application object to ask the store on.
    bool asked = false;
    // False when no answer came in time.
    bool answered = false;
    QKeychain::Error error = QKeychain::NoError;
    QString errorString;
    // What a read found.
    QString text;

    // The store answered, with the password or with none stored.
    bool given() const
    {
        return answered && (error == QKeychain::NoError || error == QKeychain::EntryNotFound);
    }
};

// One call, shared by the thread that asks and the main thread, which runs
// the library's job: the asking thread may have stopped waiting when the
// job finishes.
struct KeychainCall
{
    KeychainOperation operation;
    QString service;
    QString key;
    QString password;
    QMutex mutex;
    QWaitCondition finished;
    KeychainAnswer answer;
    // Set when the asking thread stopped waiting before the main thread
    // took the call: the job is not started any more.
    bool abandoned = false;
};

// Creates the library's job of the call, on the main thread, which records
// its answer once it finishes. The library deletes the job after it has
// finished (auto-delete), never before: its backends still reach a job that
// has not.
QKeychain::Job *newKeychainJob(const std::shared_ptr<KeychainCall> &call)
{
    QKeychain::Job *job = nullptr;
    switch (call->operation) {
    case KeychainOperation::Read:
        job = new QKeychain::ReadPasswordJob(call->service);
        break;
    case KeychainOperation::Write: {
        auto *write = new QKeychain::WritePasswordJob(call->service);
        write->setTextData(call->password);
        job = write;
        break;
    }
    case KeychainOperation::Remove:
        job = new QKeychain::DeletePasswordJob(call->service);
        break;
    }
    job->setKey(call->key);
    QObject::connect(job, &QKeychain::Job::finished, [call](QKeychain::Job *done) {
        QMutexLocker lock(&call->mutex);
        call->answer.answered = true;
        call->answer.error = done->error();
        call->answer.errorString = done->errorString();
        if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(done))
            call->answer.text = read->textData();
        call->finished.wakeAll();
    });
    return job;
}

KeychainAnswer answerOfCall(const std::shared_ptr<KeychainCall> &call)
{
    QMutexLocker lock(&call->mutex);
    return call->answer;
}

// On the main thread: runs the job in a local event loop until it finishes
// or the timeout passes.
KeychainAnswer runJobOnThisThread(const std::shared_ptr<KeychainCall> &call, int timeoutMs)
{
    QEventLoop loop;
    QKeychain::Job *job = newKeychainJob(call);
    QObject::connect(job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    if (!answerOfCall(call).answered)
        loop.exec();
    return answerOfCall(call);
}

// On another thread: the main thread starts the job; this one waits for its
// answer without an event loop, the timeout at most.
KeychainAnswer runJobOnMainThread(QCoreApplication *application, const std::shared_ptr<KeychainCall> &call,
                                  int timeoutMs)
{
    QMetaObject::invokeMethod(
        application,
        [call] {
            QMutexLocker lock(&call->mutex);
            if (call->abandoned)
                return;
            lock.unlock();
            newKeychainJob(call)->start();
        },
        Qt::QueuedConnection);
    const QDeadlineTimer deadline(timeoutMs);
    QMutexLocker lock(&call->mutex);
    while (!call->answer.answered) {
        if (!call->finished.wait(&call->mutex, deadline))
            break;
    }
    call->abandoned = !call->answer.answered;
    return call->answer;
}

KeychainAnswer askKeychain(const QString &service, int timeoutMs, KeychainOperation operation,
                           const QString &key, const QString &password = QString())
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || QCoreApplication::closingDown())
        return KeychainAnswer();
    auto call = std::make_shared<KeychainCall>();
    call->operation = operation;
    call->service = service;
    call->key = key;
    call->password = password;
    KeychainAnswer answer = QThread::currentThread() == application->thread()
                                ? runJobOnThisThread(call, timeoutMs)
                                : runJobOnMainThread(application, call, timeoutMs);
    answer.asked = true;
    return answer;
}

QString keychainFailure(const KeychainAnswer &answer)
{
    return answer.answered ? answer.errorString : QStringLiteral("no answer");
}

} // namespace

KeychainPasswordStore::KeychainPasswordStore(const QString &service, int answerTimeoutMs)
    : mService(service), mAnswerTimeoutMs(answerTimeoutMs)
{}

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
    const KeychainAnswer answer = askKeychain(mService, mAnswerTimeoutMs, KeychainOperation::Read, key);
    if (answer.given()) {
        if (password)
            *password = answer.error == QKeychain::NoError ? answer.text : QString();
        return true;
    }
    if (answer.asked)
        fallBackToMemory(keychainFailure(answer));
    return mMemory.readPassword(key, password, error);
}

bool KeychainPasswordStore::writePassword(const QString &key, const QString &password, QString *error)
{
    // Memory holds it too: a store that stops answering later loses nothing
    // of this session.
    mMemory.writePassword(key, password);
    if (!mInMemory) {
        const KeychainAnswer answer =
            askKeychain(mService, mAnswerTimeoutMs, KeychainOperation::Write, key, password);
        if (answer.answered && answer.error == QKeychain::NoError)
            return true;
        if (answer.asked)
            fallBackToMemory(keychainFailure(answer));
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
    const KeychainAnswer answer = askKeychain(mService, mAnswerTimeoutMs, KeychainOperation::Remove, key);
    if (answer.given())
        return true;
    // Asked too early or too late to reach the store: its entry stays.
    if (!answer.asked) {
        if (error)
            *error = MemoryPasswordStore::notPersistentReason();
        return false;
    }
    if (!answer.answered)
        fallBackToMemory(keychainFailure(answer));
    if (error)
        *error = keychainFailure(answer);
    return false;
}
