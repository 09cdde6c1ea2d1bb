/*
 * Checks how the settings of a server connection derive their public address, label, hash and
 * password key, and what an FTP client does with paths and connections it should refuse. Many
 * tests start from one sample connection and change a field, so that a differing result points to
 * that field. A password is first set as pending, then written, and from there on read through the
 * current password store under a key that follows the connection. Tests about stores that do not
 * persist install one for their own scope, and the settings reach it as the current store. Older
 * documents, which still hold a pwd element, are parsed from literal XML to follow their password
 * into the store.
 */
#include "FTPCurl.h"
#include "KeychainPasswordStore.h"
#include "MemoryPasswordStore.h"
#include "PasswordStore.h"
#include "ScopedPasswordStore.h"
#include "ServerSettings.h"
#include "TestMain.h"

#include <QTcpServer>

#include <functional>

// The data tables below carry a change to apply as a column, and QTest stores and fetches column
// values by their meta type.
Q_DECLARE_METATYPE(std::function<void(ServerSettings &)>)

// The server connection of a project and its password, which lives in the
// password store (the tests' in-memory one), never in the document; and the
// remote paths the FTP client accepts.
class TestServerSettings : public QObject
{
    Q_OBJECT

    static ServerSettings connection()
    {
        ServerSettings settings;
        settings.setHost(QStringLiteral("ftp.example.org"));
        // Not FTP's usual 21, so that the row setting 21 is a real change and the label tests can
        // tell that the port is shown.
        settings.setPort(2121);
        settings.setUser(QStringLiteral("site"));
        settings.setRemoteFolder(QStringLiteral("www"));
        settings.setPublicAddress(QStringLiteral("example.org"));
        return settings;
    }

private slots:
    // Qt Test calls the slot with the _data suffix first to fill the rows, then runs its namesake
    // once for each row.
    void publicFullAdressEndsWithASlash_data();
    void publicFullAdressEndsWithASlash();
    void friendlyLabel_data();
    void friendlyLabel();
    void theHashNamesTheConnectionNotItsPassword_data();
    void theHashNamesTheConnectionNotItsPassword();
    void thePasswordLivesInTheStoreNotInTheDocument();
    void anOlderDocumentsPasswordMovesToTheStore_data();
    void anOlderDocumentsPasswordMovesToTheStore();
    void anOlderDocumentsPasswordStaysWithItsConnection_data();
    void anOlderDocumentsPasswordStaysWithItsConnection();
    void aMemoryStoreKeepsThePasswordButAnswersNotPersistent();
    void aKeyStoreThatDoesNotAnswerKeepsThePasswordForTheSessionOnly();
    void ftpSettingsCarryTheConnectionAndTheStoredPassword();
    void remotePaths_data();
    void remotePaths();
    void aClientWithoutConnectionRefusesTransfers();
    void aClientWithoutUserNameConnectsToNothing();
};

void TestServerSettings::publicFullAdressEndsWithASlash_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("full");
    // QString compares null and empty as equal, so these rows accept either as "no address".
    QTest::newRow("none gives none") << QString() << QString();
    QTest::newRow("blanks only give none") << QStringLiteral("  ") << QString();
    QTest::newRow("a bare host gets https and a slash")
        << QStringLiteral("example.org") << QStringLiteral("https://example.org/");
    QTest::newRow("a scheme is kept")
        << QStringLiteral("http://example.org") << QStringLiteral("http://example.org/");
    // The slash must not be doubled when the address already ends with one.
    QTest::newRow("a folder with its slash is kept")
        << QStringLiteral("https://example.org/site/") << QStringLiteral("https://example.org/site/");
    QTest::newRow("blanks around are dropped")
        << QStringLiteral(" https://example.org ") << QStringLiteral("https://example.org/");
}

void TestServerSettings::publicFullAdressEndsWithASlash()
{
    QFETCH(QString, address);
    QFETCH(QString, full);
    ServerSettings settings;
    settings.setPublicAddress(address);
    QCOMPARE(settings.publicFullAdress(), full);
}

void TestServerSettings::friendlyLabel_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("label");
    // The host decides: user, folder and the port 2121 are all set here, and the label is still
    // empty.
    QTest::newRow("no host: nothing to name") << ""
                                              << "site"
                                              << "www"
                                              << "";
    // No column gives the port; the 2121 comes from connection(). The parts join as user, "@",
    // host, ":2121", then "/" and the folder.
    QTest::newRow("every part") << "ftp.example.org"
                                << "site"
                                << "www"
                                << "site@ftp.example.org:2121/www";
    // Separators go with their part: without a user there is no "@", without a folder no "/". The
    // blanks around the host are dropped too.
    QTest::newRow("no user, no folder") << " ftp.example.org "
                                        << ""
                                        << ""
                                        << "ftp.example.org:2121";
    // The label adds a slash only where the folder has none: "/www" gives "2121/www", not
    // "2121//www".
    QTest::newRow("a rooted folder keeps its slash") << "ftp.example.org"
                                                     << ""
                                                     << "/www"
                                                     << "ftp.example.org:2121/www";
}

void TestServerSettings::friendlyLabel()
{
    QFETCH(QString, host);
    QFETCH(QString, user);
    QFETCH(QString, folder);
    QFETCH(QString, label);
    ServerSettings settings = connection();
    settings.setHost(host);
    settings.setUser(user);
    settings.setRemoteFolder(folder);
    QCOMPARE(settings.friendlyLabel(), label);
}

void TestServerSettings::theHashNamesTheConnectionNotItsPassword_data()
{
    using Change = std::function<void(ServerSettings &)>;
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("same");
    QTest::newRow("the same connection") << Change([](ServerSettings &) {}) << true;
    // Host names do not depend on case, so " FTP.example.org" has to hash like "ftp.example.org".
    QTest::newRow("the host's case and blanks")
        << Change([](ServerSettings &s) { s.setHost(" FTP.example.org"); }) << true;
    QTest::newRow("another password") << Change([](ServerSettings &s) {
        s.setPendingPassword("other");
        // A failing QVERIFY returns from this lambda only; the test function goes on after the
        // call but is still reported as failed.
        QVERIFY(s.writePendingPassword());
    }) << true;
    // The public address says where visitors see the site, not where the files are sent, so it
    // stays out of the hash.
    QTest::newRow("another public address")
        << Change([](ServerSettings &s) { s.setPublicAddress("other.org"); }) << true;
    QTest::newRow("another host") << Change([](ServerSettings &s) { s.setHost("ftp.other.org"); }) << false;
    QTest::newRow("another port") << Change([](ServerSettings &s) { s.setPort(21); }) << false;
    QTest::newRow("another user") << Change([](ServerSettings &s) { s.setUser("other"); }) << false;
    QTest::newRow("another folder") << Change([](ServerSettings &s) { s.setRemoteFolder("site"); }) << false;
    // Joined by a line break, user "site" and folder "www" read "site\nwww", as does this user
    // with no folder. A hash over fields simply joined that way could take the two connections for
    // one.
    QTest::newRow("fields do not run into each other") << Change([](ServerSettings &s) {
        s.setUser("site\nwww");
        s.setRemoteFolder("");
    }) << false;
}

void TestServerSettings::theHashNamesTheConnectionNotItsPassword()
{
    using Change = std::function<void(ServerSettings &)>;
    QFETCH(Change, change);
    QFETCH(bool, same);
    ServerSettings settings = connection();
    // A first password is stored before the hash is taken, so the row with another password
    // replaces one instead of adding the first.
    settings.setPendingPassword(QStringLiteral("first"));
    QVERIFY(settings.writePendingPassword());
    const QString before = settings.hashSettings();
    change(settings);
    // Compared as a bool, so that one check serves the rows where the hash must stay and those
    // where it must change.
    QCOMPARE(settings.hashSettings() == before, same);
    QVERIFY(!before.contains(QLatin1String("first")));
}

void TestServerSettings::thePasswordLivesInTheStoreNotInTheDocument()
{
    ServerSettings settings = connection();
    settings.setPendingPassword(QStringLiteral("pa55 word"));
    QVERIFY(settings.writePendingPassword());
    const QString text = settings.toString(QStringLiteral("server_settings"));
    QVERIFY2(!text.contains(QLatin1String("pa55")), qPrintable(text));
    // The tag is searched without its closing bracket, so that an empty or self-closing element
    // would be found as well.
    QVERIFY(!text.contains(QLatin1String("<pwd")));
    QString stored;
    // Read from the store directly, not through the settings, to prove that the password lies
    // under passwordKey().
    QVERIFY(PasswordStore::current()->readPassword(settings.passwordKey(), &stored));
    QCOMPARE(stored, QStringLiteral("pa55 word"));
    // Another connection has its own password.
    ServerSettings other = connection();
    // The user is part of the key, so this connection finds nothing. A missing password is a
    // successful read of an empty string, not a failure.
    other.setUser(QStringLiteral("other"));
    QString none;
    QVERIFY(other.readPassword(&none));
    QCOMPARE(none, QString());
}

void TestServerSettings::anOlderDocumentsPasswordMovesToTheStore_data()
{
    QTest::addColumn<bool>("keyStoreAnswers");
    QTest::newRow("a key store takes it: the document loses it") << true;
    QTest::newRow("no key store: the document keeps it") << false;
}

void TestServerSettings::anOlderDocumentsPasswordMovesToTheStore()
{
    QFETCH(bool, keyStoreAnswers);
    // Declared before the scope object that refers to it: locals are destroyed in reverse order,
    // so the store outlives its use.
    MemoryPasswordStore memoryOnly;
    // In the first row the current store is installed again, so nothing changes. In the second,
    // writes go to a store that answers false because it cannot persist, although it keeps the
    // password.
    ScopedPasswordStore store(keyStoreAnswers ? PasswordStore::current() : &memoryOnly);
    QString older = QStringLiteral("<server_settings><host>old.example.org</host><port>21</port>"
                                   "<user>me</user><pwd>in clear</pwd></server_settings>");
    ServerSettings settings;
    QVERIFY(settings.fromString(older));
    QVERIFY(settings.foundLegacyPassword());
    QString stored;
    // Readable in both rows: even without a key store the password is held in memory for the
    // session.
    QVERIFY(settings.readPassword(&stored));
    QCOMPARE(stored, QStringLiteral("in clear"));
    QString written = settings.toString(QStringLiteral("server_settings"));
    // Without a key store the document is the only lasting place for the password, so it is
    // written back in clear. Once a key store has it, the element disappears.
    QCOMPARE(written.contains(QLatin1String("<pwd>in clear</pwd>")), !keyStoreAnswers);
    QCOMPARE(settings.host(), QStringLiteral("old.example.org"));

    // A copy keeps it as the original does.
    ServerSettings copy;
    // Assigned to an existing object rather than constructed from the original, so it is the
    // assignment that must carry the older password along.
    copy = settings;
    QCOMPARE(copy.toString(QStringLiteral("server_settings")), written);

    // An empty one leaves the stored password alone.
    ServerSettings emptied;
    // QString::replace() changes the string in place, hence the copy of older. The result holds
    // "<pwd></pwd>", which still counts as an older password found but must not overwrite the
    // stored one with nothing.
    QVERIFY(emptied.fromString(QString(older).replace(QLatin1String("in clear"), QString())));
    QVERIFY(emptied.foundLegacyPassword());
    QVERIFY(emptied.readPassword(&stored));
    QCOMPARE(stored, QStringLiteral("in clear"));
    QVERIFY(!emptied.toString(QStringLiteral("server_settings")).contains(QLatin1String("<pwd")));

    // A new password for the connection: the older one is not written back.
    settings.setPendingPassword(QStringLiteral("newer"));
    // The result is not checked, because the row without a key store answers false here while
    // still keeping the password.
    settings.writePendingPassword();
    written = settings.toString(QStringLiteral("server_settings"));
    // Holds in both rows: only a password that came from the document may go back into it. One set
    // since then stays out, even where the store forgets it with the session.
    QVERIFY2(!written.contains(QLatin1String("<pwd")), qPrintable(written));
    QVERIFY(settings.readPassword(&stored));
    QCOMPARE(stored, QStringLiteral("newer"));

    // A document without one moves nothing.
    ServerSettings current;
    // The text written above has no pwd element any more, so it serves as a document of the
    // current form.
    QVERIFY(current.fromString(written));
    QVERIFY(!current.foundLegacyPassword());
}

void TestServerSettings::anOlderDocumentsPasswordStaysWithItsConnection_data()
{
    using Change = std::function<void(ServerSettings &)>;
    QTest::addColumn<Change>("change");
    // Each row changes a single part of the connection; the port row goes from the document's 21
    // to 2121.
    QTest::newRow("another host") << Change([](ServerSettings &s) { s.setHost("new.example.org"); });
    QTest::newRow("another port") << Change([](ServerSettings &s) { s.setPort(2121); });
    QTest::newRow("another user") << Change([](ServerSettings &s) { s.setUser("other"); });
}

// Without a key store an older document keeps its password in clear; once
// the connection is another, the document no longer carries it, so that the
// next read does not give it to the new connection.
void TestServerSettings::anOlderDocumentsPasswordStaysWithItsConnection()
{
    using Change = std::function<void(ServerSettings &)>;
    QFETCH(Change, change);
    MemoryPasswordStore memoryOnly;
    ScopedPasswordStore store(&memoryOnly);
    ServerSettings settings;
    QVERIFY(settings.fromString(QStringLiteral("<server_settings><host>old.example.org</host><port>21</port>"
                                               "<user>me</user><pwd>in clear</pwd></server_settings>")));
    // Taken before the change, because passwordKey() follows the connection and the last check
    // needs the key of the former one.
    const QString formerKey = settings.passwordKey();
    change(settings);
    const QString written = settings.toString(QStringLiteral("server_settings"));
    QVERIFY2(!written.contains(QLatin1String("in clear")), qPrintable(written));
    // Reading back the written text plays the next opening of the document: the new connection
    // must come out without a password.
    ServerSettings read;
    QVERIFY(read.fromString(written));
    QString password;
    QVERIFY(read.readPassword(&password));
    QCOMPARE(password, QString());
    // Changing the connection removes nothing from the store; the password stays under the former
    // key.
    QVERIFY(memoryOnly.readPassword(formerKey, &password));
    QCOMPARE(password, QStringLiteral("in clear"));
}

void TestServerSettings::aMemoryStoreKeepsThePasswordButAnswersNotPersistent()
{
    MemoryPasswordStore memoryOnly;
    QVERIFY(!memoryOnly.isPersistent());
    QString error;
    // False means "not persistent" here, not "not kept": the error gives the reason, and the read
    // below still finds the password.
    QVERIFY(!memoryOnly.writePassword(QStringLiteral("ftp://me@host:21"), QStringLiteral("kept"), &error));
    QCOMPARE(error, MemoryPasswordStore::notPersistentReason());
    QString stored;
    QVERIFY(memoryOnly.readPassword(QStringLiteral("ftp://me@host:21"), &stored));
    QCOMPARE(stored, QStringLiteral("kept"));
    QVERIFY(memoryOnly.removePassword(QStringLiteral("ftp://me@host:21")));
    // Reading after the removal succeeds and sets the output to empty. As stored held "kept"
    // before, this also shows that the read writes to it.
    QVERIFY(memoryOnly.readPassword(QStringLiteral("ftp://me@host:21"), &stored));
    QCOMPARE(stored, QString());
}

void TestServerSettings::aKeyStoreThatDoesNotAnswerKeepsThePasswordForTheSessionOnly()
{
    // No session bus: no key store can answer, and none of the machine's is
    // touched.
    QTemporaryDir nowhere;
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // The address names a socket in a fresh temporary folder where nobody created one, so
    // connecting to the bus fails.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(nowhere.filePath("no-bus")));
    KeychainPasswordStore store(QStringLiteral("trvo-tests"));
    QString error;
    const bool persisted =
        store.writePassword(QStringLiteral("ftp://me@host:21"), QStringLiteral("kept"), &error);
    // Put back before the first check, because a failing QVERIFY leaves the function at once and
    // the tests after it would run without their bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
    QVERIFY(!persisted);
    QVERIFY(!store.isPersistent());
    QCOMPARE(error, MemoryPasswordStore::notPersistentReason());
    QString stored;
    // The password written while no key store answered is still found, now that the bus address is
    // back.
    QVERIFY(store.readPassword(QStringLiteral("ftp://me@host:21"), &stored));
    QCOMPARE(stored, QStringLiteral("kept"));
}

void TestServerSettings::ftpSettingsCarryTheConnectionAndTheStoredPassword()
{
    ServerSettings settings = connection();
    settings.setTrustedCertificateFile(QStringLiteral("/etc/ssl/mine.pem"));
    // The password is expected to come out of the store, so it has to be written before the FTP
    // settings are built.
    settings.setPendingPassword(QStringLiteral("secret"));
    QVERIFY(settings.writePendingPassword());
    const FTPSettings ftp = settings.ftpSettings();
    QCOMPARE(ftp.host, QStringLiteral("ftp.example.org"));
    QCOMPARE(ftp.port, 2121);
    QCOMPARE(ftp.user, QStringLiteral("site"));
    QCOMPARE(ftp.password, QStringLiteral("secret"));
    QCOMPARE(ftp.remoteFolder, QStringLiteral("www"));
    // The FTP settings get the completed address, not the "example.org" that was entered.
    QCOMPARE(ftp.publicFullAdress, QStringLiteral("https://example.org/"));
    QCOMPARE(ftp.trustedCertificateFile, QStringLiteral("/etc/ssl/mine.pem"));
}

void TestServerSettings::remotePaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("a file at the root") << QStringLiteral("index.html") << true;
    QTest::newRow("a file in folders, with a blank") << QStringLiteral("fr/price list.html") << true;
    // Only a whole ".." segment is refused; "..hidden" is an ordinary name.
    QTest::newRow("a name starting with two dots") << QStringLiteral("..hidden/a.css") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("a parent folder first") << QStringLiteral("../x") << false;
    // One folder down and two up: the path ends above the remote folder although it starts inside
    // it.
    QTest::newRow("a parent folder inside") << QStringLiteral("fr/../../x") << false;
    // This one does not climb out, it comes back to the start. It is refused all the same: a ".."
    // segment is not resolved to see where it leads.
    QTest::newRow("a parent folder last") << QStringLiteral("fr/..") << false;
    QTest::newRow("absolute") << QStringLiteral("/etc/passwd") << false;
    QTest::newRow("a backslash") << QStringLiteral("fr\\index.html") << false;
    // An FTP command ends at the line break, so the rest of this path would reach the server as a
    // second command, deleting b.
    QTest::newRow("a line break carrying a command") << QStringLiteral("a.html\r\nDELE b") << false;
}

void TestServerSettings::remotePaths()
{
    QFETCH(QString, path);
    QFETCH(bool, accepted);
    QString error;
    QCOMPARE(FTPCurl::checkRemotePath(path, &error), accepted);
    // The error text goes with the refusal: it is filled when the path is refused and stays empty
    // when it is accepted.
    QCOMPARE(error.isEmpty(), accepted);
}

void TestServerSettings::aClientWithoutConnectionRefusesTransfers()
{
    // initHost() has not been called, so there is no server to talk to and both transfers must
    // fail on their own.
    FTPCurl ftp;
    QVERIFY(!ftp.putFile(QStringLiteral("/etc/hostname"), QStringLiteral("a.txt"), true));
    QVERIFY(ftp.hasError());
    QVERIFY(!ftp.removeResource(QStringLiteral("a.txt")));
    FTPSettings none;
    QVERIFY(!ftp.initHost(none));
    QCOMPARE(ftp.errorMessage(), QStringLiteral("No FTP server is set."));
    // A host is set but no user. The message is nevertheless about the folder, which shows that
    // the folder is checked before the user name.
    FTPSettings escaping;
    escaping.host = QStringLiteral("127.0.0.1");
    escaping.remoteFolder = QStringLiteral("www/../../etc");
    QVERIFY(!ftp.initHost(escaping));
    QVERIFY(ftp.errorMessage().startsWith(QLatin1String("The remote folder is not valid")));
}

// Without a user name the client would log in as an anonymous visitor: it
// says what is missing and connects to nothing.
void TestServerSettings::aClientWithoutUserNameConnectsToNothing()
{
    // A real server on a free local port, so that a connection tried by mistake would succeed and
    // be seen.
    QTcpServer listening;
    QVERIFY(listening.listen(QHostAddress::LocalHost));
    FTPSettings anonymous;
    anonymous.host = QStringLiteral("127.0.0.1");
    anonymous.port = listening.serverPort();
    // With host, port and password all set, the user name is the only thing missing.
    anonymous.password = QStringLiteral("secret");
    FTPCurl ftp;
    QVERIFY(!ftp.initHost(anonymous));
    QCOMPARE(ftp.errorMessage(),
             QStringLiteral("No user name is set for the FTP server 127.0.0.1: no connection was made."));
    // Nothing was sent, so the failure must not look like a server turning down the login.
    QVERIFY(!ftp.loginRefused());
    // A connection made would be waiting to be accepted.
    QVERIFY(!listening.waitForNewConnection(0));
}

// The moc file is included after it because the Q_OBJECT class is declared in this source file,
// not in a header.
PLATFORM_TEST_MAIN(TestServerSettings)
#include "tst_serversettings.moc"
