#include "KeychainPasswordStore.h"
#include "SecretServiceSession.h"
#include "TestMain.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QThread>

#include <functional>
#include <memory>

namespace {

using Call = std::function<void()>;

// Where a call to the store is made, and what the main thread does
// meanwhile.
enum class Caller { MainThread, WorkerWhileTheMainThreadRunsItsEvents, WorkerWhileTheMainThreadIsBlocked };

// Makes the call where the caller says; returns once it is done.
void callFrom(Caller caller, const Call &call)
{
    if (caller == Caller::MainThread) {
        call();
        return;
    }
    std::unique_ptr<QThread> worker(QThread::create(call));
    if (caller == Caller::WorkerWhileTheMainThreadIsBlocked) {
        worker->start();
        worker->wait();
        return;
    }
    // As a worker dialog waits for its job.
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
}

QString service()
{
    return QStringLiteral("trvo-tests");
}

// A store that answers within the tests' patience, and one that gives up
// soon, for the rows where no answer comes.
const int PATIENT_MS = 120000;
const int IMPATIENT_MS = 2000;

} // namespace

Q_DECLARE_METATYPE(Caller)

// The system key store as the application uses it, against a real Secret
// Service (gnome-keyring on a D-Bus session of the test's own): whatever
// thread asks, the library's jobs run where it allows, and what one store
// writes, another one (a program started again) reads; a store that does
// not answer in time gives way to memory without blocking the window.
class TestKeychainPasswordStore : public QObject
{
    Q_OBJECT

    SecretServiceSession mSession;

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(mSession.start(&error), qPrintable(error));
    }

    void callsFromAnyThreadReachTheKeyStore_data();
    void callsFromAnyThreadReachTheKeyStore();
    void aStoreThatDoesNotAnswerInTimeGivesWayToMemory_data();
    void aStoreThatDoesNotAnswerInTimeGivesWayToMemory();
};

void TestKeychainPasswordStore::callsFromAnyThreadReachTheKeyStore_data()
{
    QTest::addColumn<Caller>("writer");
    QTest::addColumn<Caller>("reader");
    QTest::newRow("written on the main thread, read from a worker")
        << Caller::MainThread << Caller::WorkerWhileTheMainThreadRunsItsEvents;
    QTest::newRow("written from a worker, read on the main thread")
        << Caller::WorkerWhileTheMainThreadRunsItsEvents << Caller::MainThread;
    QTest::newRow("written and read from workers")
        << Caller::WorkerWhileTheMainThreadRunsItsEvents << Caller::WorkerWhileTheMainThreadRunsItsEvents;
}

// Ten rounds in a row, the threads taking turns: each password written by
// one store is read by a store that never held it, as after a restart, and
// removed again.
void TestKeychainPasswordStore::callsFromAnyThreadReachTheKeyStore()
{
    QFETCH(Caller, writer);
    QFETCH(Caller, reader);
    const QString key = QStringLiteral("ftp://me@%1:21").arg(QString::fromLatin1(QTest::currentDataTag()));
    for (int round = 0; round < 10; ++round) {
        const QString password = QStringLiteral("secret %1").arg(round);
        KeychainPasswordStore writing(service(), PATIENT_MS);
        bool written = false;
        QString error;
        callFrom(writer, [&] { written = writing.writePassword(key, password, &error); });
        QVERIFY2(written, qPrintable(error));
        QVERIFY(writing.isPersistent());

        KeychainPasswordStore reading(service(), PATIENT_MS);
        QString stored;
        bool read = false;
        callFrom(reader, [&] { read = reading.readPassword(key, &stored); });
        QVERIFY(read);
        QCOMPARE(stored, password);

        bool removed = false;
        callFrom(reader, [&] { removed = reading.removePassword(key); });
        QVERIFY(removed);
        KeychainPasswordStore again(service(), PATIENT_MS);
        callFrom(writer, [&] { read = again.readPassword(key, &stored); });
        QVERIFY(read);
        QCOMPARE(stored, QString());
        QVERIFY(again.isPersistent());
    }
}

void TestKeychainPasswordStore::aStoreThatDoesNotAnswerInTimeGivesWayToMemory_data()
{
    QTest::addColumn<Caller>("caller");
    QTest::addColumn<bool>("storeStopped");
    QTest::newRow("the store stopped, asked on the main thread: the window stays usable")
        << Caller::MainThread << true;
    QTest::newRow("the store stopped, asked from a worker")
        << Caller::WorkerWhileTheMainThreadRunsItsEvents << true;
    QTest::newRow("the main thread blocked while a worker asks: no hang")
        << Caller::WorkerWhileTheMainThreadIsBlocked << false;
}

void TestKeychainPasswordStore::aStoreThatDoesNotAnswerInTimeGivesWayToMemory()
{
    QFETCH(Caller, caller);
    QFETCH(bool, storeStopped);
    const QString key = QStringLiteral("ftp://me@%1:21").arg(QString::fromLatin1(QTest::currentDataTag()));
    QLineEdit window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, TEST_WAIT_MS));
    // Typed while the store is asked on the main thread.
    QTimer::singleShot(0, &window, [&window] { QTest::keyClicks(&window, "typed while waiting"); });
    if (storeStopped)
        mSession.pause();
    KeychainPasswordStore store(service(), IMPATIENT_MS);
    bool written = true;
    QString error;
    callFrom(caller, [&] { written = store.writePassword(key, QStringLiteral("kept"), &error); });
    mSession.resume();
    QVERIFY(!written);
    QCOMPARE(error, MemoryPasswordStore::notPersistentReason());
    QVERIFY(!store.isPersistent());
    QString stored;
    QVERIFY(store.readPassword(key, &stored));
    QCOMPARE(stored, QStringLiteral("kept"));
    if (caller == Caller::MainThread)
        QCOMPARE(window.text(), QStringLiteral("typed while waiting"));
    // A store that does answer is asked again by the next program.
    KeychainPasswordStore next(service(), PATIENT_MS);
    QVERIFY(next.writePassword(key, QStringLiteral("written later")));
    QVERIFY(next.isPersistent());
}

PLATFORM_TEST_MAIN(TestKeychainPasswordStore)
#include "tst_keychainpasswordstore.moc"
