/*
 * Checks how SendEmailSettings turns into the array a script reads and into a document, and where
 * the SMTP password goes in both cases. A password is first set as pending, then
 * writePendingPassword puts it in the current password store, from which readPassword and
 * toVariant can get it. The last test loads a document that still holds a password, once with the
 * store already in place and once with a MemoryPasswordStore.
 */
#include "MemoryPasswordStore.h"
#include "ScopedPasswordStore.h"
#include "SendEmailSettings.h"
#include "TestMain.h"

// The mail settings of a site's form scripts: the array the script reads,
// and the SMTP password kept in the password store, never in the document.
class TestSendEmailSettings : public QObject
{
    Q_OBJECT

private slots:
    void scriptArrayHoldsEverySetting();
    void passwordStaysOutOfTheDocument();
    void olderDocumentPasswordMovesToTheStore_data();
    void olderDocumentPasswordMovesToTheStore();
};

void TestSendEmailSettings::scriptArrayHoldsEverySetting()
{
    SendEmailSettings settings;
    settings.smtp().setEnabled(true);
    settings.smtp().setHost("smtp.example.test");
    settings.smtp().setProtocol("tls");
    settings.smtp().setPort(587);
    settings.smtp().setAuthenticated(true);
    settings.smtp().setUser("site");
    settings.smtp().setPendingPassword("s3cret");
    // The array below is expected to hold the password, so the pending one has to be written
    // first.
    QVERIFY(settings.smtp().writePendingPassword());
    settings.setUseSendmailOptions(true);
    const QVariantMap expected{{"smtp", QVariantMap{{"enabled", 1},
                                                    {"host", "smtp.example.test"},
                                                    {"protocol", "tls"},
                                                    {"port", 587},
                                                    {"b_auth", 1},
                                                    {"user", "site"},
                                                    {"pwd", "s3cret"}}},
                               {"phpmailer", QVariantMap{{"UseSendmailOptions", 1}}}};
    QCOMPARE(settings.toVariant().toMap(), expected);
    // The script compares the flags with the integer 1.
    QCOMPARE(settings.toVariant().toMap().value("smtp").toMap().value("enabled").userType(),
             int(QMetaType::Int));
}

void TestSendEmailSettings::passwordStaysOutOfTheDocument()
{
    SendEmailSettings settings;
    settings.smtp().setHost("smtp.example.test");
    settings.smtp().setUser("owner");
    settings.smtp().setPendingPassword("hidden-password");
    QVERIFY(settings.smtp().writePendingPassword());
    const QString document = settings.toString();
    QVERIFY(document.contains("smtp.example.test"));
    QVERIFY(!document.contains("hidden-password"));

    // A second object gets just the document, which lacks the password, so a successful read must
    // come from the store.
    SendEmailSettings again;
    QVERIFY(again.fromString(document));
    QString password;
    QVERIFY(again.smtp().readPassword(&password));
    QCOMPARE(password, QStringLiteral("hidden-password"));
}

void TestSendEmailSettings::olderDocumentPasswordMovesToTheStore_data()
{
    QTest::addColumn<bool>("keyStoreAnswers");
    QTest::newRow("a key store takes it: the document loses it") << true;
    QTest::newRow("no key store: the document keeps it") << false;
}

void TestSendEmailSettings::olderDocumentPasswordMovesToTheStore()
{
    QFETCH(bool, keyStoreAnswers);
    // Declared before the scoped store that may point to it, so it is destroyed after it.
    MemoryPasswordStore memoryOnly;
    ScopedPasswordStore store(keyStoreAnswers ? PasswordStore::current() : &memoryOnly);
    SendEmailSettings settings;
    QVERIFY(settings.fromString("<SendEmailSettings><smtp><enabled>1</enabled><host>old.example.test</host>"
                                "<user>u</user><pwd>legacy-pass</pwd></smtp></SendEmailSettings>"));
    QVERIFY(settings.smtp().isEnabled());
    QCOMPARE(settings.smtp().host(), QStringLiteral("old.example.test"));
    QVERIFY(settings.smtp().foundLegacyPassword());
    QString password;
    // The password must be readable in both rows, whichever place ends up holding it.
    QVERIFY(settings.smtp().readPassword(&password));
    QCOMPARE(password, QStringLiteral("legacy-pass"));
    // With the key store in place the element must be gone from the document; with the memory
    // store it must still be written, or the password would be lost with the process.
    QCOMPARE(settings.toString().contains("<pwd>legacy-pass</pwd>"), !keyStoreAnswers);
}

PLATFORM_TEST_MAIN(TestSendEmailSettings)
#include "tst_sendemailsettings.moc"
