/*
 * Checks the way of a password from clear text to stored hash, and back from stored text.
 * setValue() hashes the password or refuses it with a reason; PasswordHolder then carries the
 * result through toString() and fromString(). PHP itself is run as the judge of the hashes, so a
 * php command has to be available. Stored forms that are not bcrypt hashes pass through as they
 * are until a new password replaces them.
 */
#include "EncryptedPassword.h"
#include "SContext.h"
#include "TestMain.h"

#include <QProcess>

namespace {

// A record holding a password the way an account does.
class PasswordHolder : public Serializable
{
    S_OBJECT(PasswordHolder)
public:
    EncryptedPassword password;
    QString after;
    // One method serves both directions: toString() writes the fields and fromString() reads them,
    // under these element names.
    void sync() override
    {
        context().sync(QStringLiteral("pwd"), password);
        context().sync(QStringLiteral("after"), after);
    }
};

// Whether PHP's password_verify accepts the password for the hash.
bool phpVerifies(const QString &password, const QString &hash)
{
    QProcess php;
    // The values travel as separate arguments after "--", so no shell expands the $ signs of the
    // hash and php does not take a leading dash for an option. A php that cannot be started, or
    // needs more than 60 seconds, counts as a refusal.
    php.start(QStringLiteral("php"),
              {QStringLiteral("-r"),
               QStringLiteral("echo password_verify($argv[1], $argv[2]) ? 'yes' : 'no';"),
               QStringLiteral("--"), password, hash});
    return php.waitForFinished(60000) && php.readAllStandardOutput() == "yes";
}

} // namespace

// Passwords are held as bcrypt hashes that PHP's password_verify accepts;
// the clear text is stored nowhere; other stored forms are kept unchanged.
class TestEncryptedPassword : public QObject
{
    Q_OBJECT

private slots:
    void hashVerifiedByPhp_data();
    void hashVerifiedByPhp();
    void refusedPasswords_data();
    void refusedPasswords();
    void storedFormHoldsOnlyTheHash();
    void anotherStoredFormIsKeptVerbatim_data();
    void anotherStoredFormIsKeptVerbatim();
};

void TestEncryptedPassword::hashVerifiedByPhp_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("ascii") << QStringLiteral("s3cret-Pw");
    QTest::newRow("accented letters") << QStringLiteral("pâté-été");
    // bcrypt uses at most 72 bytes of a password, so this row sits exactly on the limit.
    QTest::newRow("72 bytes, the longest") << QString(72, QLatin1Char('x'));
}

void TestEncryptedPassword::hashVerifiedByPhp()
{
    QFETCH(QString, password);
    EncryptedPassword first;
    QString error;
    QVERIFY2(first.setValue(password, &error), qPrintable(error));
    // 2y is the bcrypt variant that PHP writes, and 12 is the cost, that is 2^12 = 4096 rounds.
    QVERIFY(first.hash().startsWith(QStringLiteral("$2y$12$")));
    QVERIFY(EncryptedPassword::isBcryptHash(first.hash()));
    QVERIFY(phpVerifies(password, first.hash()));
    // This has a meaning only after the check above, as a php that fails to run also yields false.
    // For the 72-byte row it shows that the last byte still counts.
    QVERIFY(!phpVerifies(password.left(password.size() - 1), first.hash()));
    // A fresh salt each time.
    EncryptedPassword second;
    QVERIFY(second.setValue(password));
    QVERIFY(second.hash() != first.hash());
}

void TestEncryptedPassword::refusedPasswords_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("empty") << QString();
    QTest::newRow("73 bytes") << QString(73, QLatin1Char('x'));
    // Each of these letters takes two bytes in UTF-8: 37 letters make 74 bytes, so the limit is on
    // bytes and not on characters.
    QTest::newRow("37 two-byte letters") << QString(37, QChar(0xe9));
}

void TestEncryptedPassword::refusedPasswords()
{
    QFETCH(QString, password);
    EncryptedPassword held;
    QVERIFY(held.setValue(QStringLiteral("former-one")));
    const QString former = held.hash();
    QString error;
    QVERIFY(!held.setValue(password, &error));
    QVERIFY(!error.isEmpty());
    // A refusal leaves the hash held before in place.
    QCOMPARE(held.hash(), former);
}

void TestEncryptedPassword::storedFormHoldsOnlyTheHash()
{
    PasswordHolder holder;
    QVERIFY(holder.password.setValue(QStringLiteral("s3cret-Pw")));
    const QString text = holder.toString();
    QVERIFY(!text.contains(QStringLiteral("s3cret-Pw")));
    QVERIFY(text.contains(QStringLiteral("<bcrypt>") + holder.password.hash() + QStringLiteral("</bcrypt>")));
    PasswordHolder read;
    QVERIFY(read.fromString(text));
    QCOMPARE(read.password.hash(), holder.password.hash());
}

void TestEncryptedPassword::anotherStoredFormIsKeptVerbatim_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("a text") << QStringLiteral("<pwd>QUJDRA==</pwd>") << QStringList{"<pwd>QUJDRA==</pwd>"};
    QTest::newRow("attributes and elements")
        << QStringLiteral("<pwd mode=\"2\"><key>c2VjcmV0</key><data>AbCd</data></pwd>")
        << QStringList{"mode=\"2\"", "<key>c2VjcmV0</key>", "<data>AbCd</data>"};
    // The element name alone does not make a bcrypt hash: content of another form is kept like any
    // foreign text.
    QTest::newRow("a hash of another kind")
        << QStringLiteral("<pwd><bcrypt>$y$j9T$abc$def</bcrypt></pwd>") << QStringList{"$y$j9T$abc$def"};
}

void TestEncryptedPassword::anotherStoredFormIsKeptVerbatim()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, kept);
    PasswordHolder read;
    QVERIFY(read.fromString(QStringLiteral("<PasswordHolder>") + stored +
                            QStringLiteral("<after>x</after></PasswordHolder>")));
    QVERIFY(!read.password.hasHash());
    const QString written = read.toString();
    // The pieces are sought one by one, which leaves the writer free in its layout.
    for (const QString &part : kept)
        QVERIFY2(written.contains(part), qPrintable(written));
    PasswordHolder again;
    // Another round of reading and writing must change nothing, or the kept form would drift from
    // save to save.
    QVERIFY(again.fromString(written));
    QCOMPARE(again.toString(), written);
    // A new password replaces the kept form.
    QVERIFY(read.password.setValue(QStringLiteral("new-password")));
    QVERIFY(!read.toString().contains(kept.first()));
}

PLATFORM_TEST_MAIN(TestEncryptedPassword)
#include "tst_encryptedpassword.moc"
