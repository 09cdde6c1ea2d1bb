/*
 * Tests the editing of accounts that may enter restricted pages, from the dialog for a single user
 * up to the project and page settings that store the lists. Accounts are built in memory, and
 * groups and page entries refer to them by UID, so several tests add a UID that belongs to no
 * account and expect it to be dropped on saving. Dialogs and sheets get their accounts from a list
 * passed by address, from a copy of the project data or from the current project. A test that sets
 * the current project itself must clear it again before its project is destroyed.
 */
#include "DatasMultiPart/PageResponsiveData.h"
#include "EditorTestMain.h"
#include "NextModalDialog.h"
#include "OpenTestProject.h"
#include "PlainTextEdit.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/ProjectProxyGlobal.h"
#include "ProjectTestHelpers.h"
#include "ScriptedMessageBoxes.h"
#include "SearchLineEdit.h"
#include "SettingsProject/RestrictedAccessPageSheet.h"
#include "SettingsProject/RestrictedAccessProjectSheet.h"
#include "SettingsProject/SettingsPageDialog.h"
#include "SettingsProject/SettingsProjectDialog.h"
#include "SettingsSheetValidationStatus.h"
#include "ViewButtonBox.h"
#include "WebSynchronization/RestrictedAccess/AccountEditDialog.h"
#include "WebSynchronization/RestrictedAccess/AccountListWidgetItem.h"
#include "WebSynchronization/RestrictedAccess/GroupAccountEditDialog.h"
#include "WebSynchronization/RestrictedAccess/RestrictedAccountListWidget.h"
#include "WebSynchronization/RestrictedAccess/SelectMembersGroupDialog.h"
#include "WebSynchronization/RestrictedAccess/SelectRestrictedListDialog.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>

namespace {

// Without a password the account's password is left untouched, which stands for a user who has
// none yet; the dialog tests depend on that difference.
RestrictedAccount user(const QString &login, const QString &password = QString())
{
    RestrictedAccount account;
    account.setLogin(login);
    if (!password.isEmpty())
        account.password().setValue(password);
    return account;
}

// The name goes into the login, the same field a user has. The members are UIDs and not logins, as
// in group("staff", {bob.getUID()}).
RestrictedAccount group(const QString &name, const QStringList &members)
{
    RestrictedAccount account;
    account.setType(RestrictedAccount::GROUP);
    account.setLogin(name);
    account.setGroupMembers(members);
    return account;
}

// Keeps the order of the accounts, so a comparison also checks how they were sorted.
QStringList uids(const QList<RestrictedAccount> &accounts)
{
    QStringList result;
    for (const RestrictedAccount &account : accounts)
        result << account.getUID();
    return result;
}

// Returns what the rows show, in row order. count() includes hidden rows, so a search that merely
// hid rows would still yield them here; the tests expect filtered rows to be gone from the list.
QStringList texts(QListWidget *list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result << list->item(row)->text();
    return result;
}

} // namespace

// The account lists, the user and group dialogs, the two pickers and the
// restricted-access sheets of the project and page settings.
class TestRestrictedAccessDialogs : public QObject
{
    Q_OBJECT

private slots:
    void userDialog_data();
    void userDialog();
    void aLoginIsShownAndReadBackCapitalised();
    void aPickerAddsAnAccountOnce();
    void anUnmatchedSearchShowsEveryAccountOfTheMode();
    void aGroupDropsAMemberWithoutAccount();
    void projectSheetSave_data();
    void projectSheetSave();
    void pageSheetSave_data();
    void pageSheetSave();
    void theProjectSettingsStoreOnlyHashes();
    void thePageSettingsShowTheSheet();
};

void TestRestrictedAccessDialogs::userDialog_data()
{
    QTest::addColumn<QString>("former");
    QTest::addColumn<bool>("formerPassword");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");
    const QString ok = QStringLiteral("secret1");
    // The login bob has three characters, the shortest length accepted here; the row with bo shows
    // the refusal just below it.
    QTest::newRow("a new user is accepted") << "" << false << "bob" << ok << true;
    QTest::newRow("an empty login is refused") << "" << false << "" << ok << false;
    QTest::newRow("a new user without password is refused") << "" << false << "bob"
                                                            << "" << false;
    QTest::newRow("a login of two characters is refused") << "" << false << "bo" << ok << false;
    QTest::newRow("a login of fifteen characters is accepted")
        << "" << false << "abcdefghijklmno" << ok << true;
    QTest::newRow("a password of five characters is refused") << "" << false << "bob"
                                                              << "abcde" << false;
    // The limit counts bytes, not characters: bcrypt uses no more than 72 bytes of a password, so
    // 72 pass and 73 are refused rather than cut.
    QTest::newRow("a password of 72 bytes is accepted") << "" << false << "bob" << QString(72, 'x') << true;
    QTest::newRow("a password of 73 bytes is refused") << "" << false << "bob" << QString(73, 'x') << false;
    // The letter U+00E9 takes two bytes in UTF-8, so 37 of them make 74 bytes, over the limit of
    // 72 although there are only 37 characters.
    QTest::newRow("a password of 37 two-byte letters is refused")
        << "" << false << "bob" << QString(37, QChar(0xe9)) << false;
    // The dialog is given Ann as a login already in use, and ANN equals it when case is ignored.
    QTest::newRow("a login differing only by case from a listed one is refused")
        << "" << false << "ANN" << ok << false;
    // The user's own login is in the list of used ones too, so it must be exempt from the
    // comparison. Otherwise no user could be saved again under the same name.
    QTest::newRow("the own login in other letters is accepted") << "bob" << true << "Bob"
                                                                << "" << true;
    // An empty field is accepted here because the account already has a password. The new user
    // above, who has none, is refused with the same empty field.
    QTest::newRow("an empty password keeps the former one") << "bob" << true << "bobby"
                                                            << "" << true;
}

void TestRestrictedAccessDialogs::userDialog()
{
    QFETCH(QString, former);
    QFETCH(bool, formerPassword);
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    RestrictedAccount account = user(former, formerPassword ? QStringLiteral("former-password") : QString());
    // Taken before the dialog opens, because accepting it changes the account in place.
    const QString formerHash = account.password().hash();
    ScriptedMessageBoxes boxes;
    AccountEditDialog dialog(nullptr, account, {QStringLiteral("Ann"), former});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("User access edition"));
    auto *loginField = dialog.findChild<QLineEdit *>("editLogin");
    auto *passwordField = dialog.findChild<QLineEdit *>("editPassword");
    QCOMPARE(loginField->text(), former);
    // The password is never shown.
    QCOMPARE(passwordField->text(), QString());
    QCOMPARE(passwordField->echoMode(), QLineEdit::Password);
    loginField->setText(login);
    passwordField->setText(password);
    // accept() is called without running the dialog. When it refuses, the result keeps its initial
    // 0, which equals QDialog::Rejected, and the account must keep its former login.
    dialog.accept();
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    // Each refusal shows exactly one message, and an accepted entry shows none.
    QCOMPARE(boxes.requests.size(), accepted ? 0 : 1);
    QCOMPARE(account.login(), accepted ? login : former);
    // The hash may change only when the entry was accepted and a password was typed. In that case
    // it must be a bcrypt hash, and the serialised account must not contain the typed text.
    if (!accepted || password.isEmpty()) {
        QCOMPARE(account.password().hash(), formerHash);
    } else {
        QVERIFY(account.password().hash() != formerHash);
        QVERIFY(EncryptedPassword::isBcryptHash(account.password().hash()));
        QVERIFY(!account.toString().contains(password));
    }
}

void TestRestrictedAccessDialogs::aLoginIsShownAndReadBackCapitalised()
{
    AccountListWidget list(false);
    list.setAccounts({user("bob")}, AccountListWidget::Mode::ProjectUsers);
    QCOMPARE(texts(list.listWidget()), QStringList{"Bob"});
    QCOMPARE(list.accounts().first().login(), QStringLiteral("Bob"));
    // The same login has two forms: capitalised in the row and in the account read back, lower
    // case in logins().
    QCOMPARE(list.logins(), QStringList{"bob"});
}

void TestRestrictedAccessDialogs::aPickerAddsAnAccountOnce()
{
    const QList<RestrictedAccount> source = {user("bob"), user("ann"), group("staff", {})};
    RestrictedAccountListWidget entries;
    // The list receives the address of source, which is declared first and therefore destroyed
    // last.
    entries.setSourceAccounts(&source);
    entries.setAccounts({}, AccountListWidget::Mode::PageEntries);
    QVERIFY(!entries.buttonBox()->button(ViewButtonBox::Edit));
    int modified = 0;
    connect(&entries, &RestrictedAccountListWidget::modified, this, [&modified] { ++modified; });
    // The second round picks the same two rows again. The picker still offers all three accounts,
    // but the entries must not hold any of them twice.
    for (int round = 0; round < 2; ++round) {
        onNextModalDialog<SelectRestrictedListDialog>([](SelectRestrictedListDialog *picker) {
            QCOMPARE(picker->windowTitle(), QStringLiteral("Select restricted access list"));
            QListWidget *list = picker->accountList()->listWidget();
            QCOMPARE(list->count(), 3);
            list->item(0)->setSelected(true);
            list->item(2)->setSelected(true);
            picker->accept();
        });
        entries.onAddElement();
    }
    // Rows 0 and 2 of the picker are the accounts 0 and 2 of source: bob and the group staff, in
    // that order.
    QCOMPARE(entries.accountUids(), (QStringList{source.at(0).getUID(), source.at(2).getUID()}));
    // The signal is emitted for each accepted pick, so it comes twice although the second round
    // added nothing.
    QCOMPARE(modified, 2);
}

void TestRestrictedAccessDialogs::anUnmatchedSearchShowsEveryAccountOfTheMode()
{
    // The group annex matches the search AN as well, so its absence from the results shows that
    // the picker offers users only.
    const QList<RestrictedAccount> source = {user("bob"), user("ann"), group("annex", {})};
    QList<RestrictedAccount> picked;
    SelectMembersGroupDialog picker(nullptr, &source, &picked);
    QCOMPARE(picker.windowTitle(), QStringLiteral("Select members of group"));
    QListWidget *list = picker.accountList()->listWidget();
    QCOMPARE(texts(list), (QStringList{"Bob", "Ann"}));
    picker.accountList()->searchField()->setText("AN");
    QCOMPARE(texts(list), QStringList{"Ann"});
    picker.accountList()->searchField()->setText("zzz");
    // A search without any match shows the full list again instead of an empty one, still limited
    // to users.
    QCOMPARE(texts(list), (QStringList{"Bob", "Ann"}));
    // Nothing selected: nothing picked.
    picker.accept();
    QVERIFY(picked.isEmpty());
}

void TestRestrictedAccessDialogs::aGroupDropsAMemberWithoutAccount()
{
    const QList<RestrictedAccount> source = {user("bob"), user("ann")};
    // The first member's UID matches no account in source. The dialog lists Ann alone, and
    // accepting it stores her UID alone.
    RestrictedAccount staff = group("staff", {QStringLiteral("deleted-user"), source.at(1).getUID()});
    ScriptedMessageBoxes boxes;
    GroupAccountEditDialog dialog(nullptr, &source, staff,
                                  {QStringLiteral("Staff"), QStringLiteral("Other")});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Group access edition"));
    QCOMPARE(texts(dialog.membersList()->accountList()->listWidget()), QStringList{"Ann"});
    auto *name = dialog.findChild<QLineEdit *>("editName");
    // This equals the listed name Other when case is ignored, so the first accept() is refused
    // with one message. The same dialog then takes Team, which shows that a refusal leaves it
    // usable.
    name->setText("other");
    dialog.accept();
    QCOMPARE(boxes.requests.size(), 1);
    name->setText("Team");
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(staff.login(), QStringLiteral("Team"));
    QCOMPARE(staff.groupMembers(), QStringList{source.at(1).getUID()});
}

void TestRestrictedAccessDialogs::projectSheetSave_data()
{
    QTest::addColumn<QString>("frenchError");
    QTest::addColumn<bool>("renewed");
    // The text is the one the test stores beforehand, so setting it in the field again changes
    // nothing.
    QTest::newRow("an untouched save renews nothing") << "Refusé" << false;
    QTest::newRow("a text changed in one language renews the common file") << "Accès refusé" << true;
}

void TestRestrictedAccessDialogs::projectSheetSave()
{
    QFETCH(QString, frenchError);
    QFETCH(bool, renewed);
    QTemporaryDir dir;
    auto project = loadProject(projectFolder(dir));
    QVERIFY(project);
    project->langSettings().setMultilangEnabled(true);
    ProjectProxyGlobal::instance()->setCurrentProject(project.get());
    // The sheet edits the messages in the current language, so French is chosen before the sheet
    // is built. The English text serves as the control that must stay as it is.
    LanguageManager::instance()->changeLanguage("fr");

    ProjectData copy;
    // The sheet works on this copy, as it does within the settings dialog, and all the checks
    // after saving read the copy.
    copy.slowCopy(project->projectData());
    const RestrictedAccount bob = user("bob", "bob-password");
    const RestrictedAccount staff = group("staff", {bob.getUID()});
    const RestrictedAccount ann = user("ann");
    // The group is put first on purpose, so that the order expected after saving differs from the
    // one set here.
    copy.restrictedAccess().setAccounts({staff, bob, ann});
    copy.localizedMessages().errorAuthentication().setPlainText("fr", "Refusé");
    copy.localizedMessages().errorAuthentication().setPlainText("en", "Refused");
    // A known value, so that a renewal can be recognised by comparison alone.
    copy.pageCommonPhpSyncInstance().setUuidUpdate("former-uuid");

    RestrictedAccessProjectSheet sheet("Restricted access", &copy);
    auto *error = sheet.findChild<PlainTextEdit *>("edit_message_error_authentication");
    QCOMPARE(error->toPlainText(), QStringLiteral("Refusé"));
    QVERIFY(!error->placeholderText().isEmpty());
    QCOMPARE(texts(sheet.usersList()->accountList()->listWidget()), (QStringList{"Bob", "Ann"}));
    QCOMPARE(texts(sheet.groupsList()->accountList()->listWidget()), QStringList{"Staff"});
    error->setPlainText(frenchError);
    SettingsSheetValidationStatus status;
    QVERIFY(sheet.validAndSave(&status));
    // Users first, then groups.
    QCOMPARE(uids(copy.restrictedAccess().accounts()),
             (QStringList{bob.getUID(), ann.getUID(), staff.getUID()}));
    // Bob's hash must survive the way through the list widget and back. A password hashed again
    // would no longer be the same string.
    QCOMPARE(copy.restrictedAccess().accounts().at(0).password().hash(), bob.password().hash());
    QCOMPARE(copy.localizedMessages().errorAuthentication().toPlainText("fr"), frenchError);
    QCOMPARE(copy.localizedMessages().errorAuthentication().toPlainText("en"), QStringLiteral("Refused"));
    // In the untouched row the save still moves the group behind the users, so this also checks
    // that a new order of the accounts does not count as a change.
    QCOMPARE(copy.pageCommonPhpSyncInstance().uuidUpdate() != QStringLiteral("former-uuid"), renewed);
    // The project is destroyed at the end of this function, and the global object must not be left
    // pointing to it.
    ProjectProxyGlobal::instance()->setCurrentProject(nullptr);
}

void TestRestrictedAccessDialogs::pageSheetSave_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::newRow("a saved page drops an entry without account") << true;
    QTest::newRow("unticking keeps the entries") << false;
}

void TestRestrictedAccessDialogs::pageSheetSave()
{
    QFETCH(bool, ticked);
    OpenTestProject open;
    const RestrictedAccount bob = user("bob");
    const RestrictedAccount staff = group("staff", {});
    // The accounts are put into the open project because the sheet is given only the page's
    // properties; it has to find the names behind the UIDs in the current project.
    open.data().restrictedAccess().setAccounts({bob, staff});
    PagePropertiesDatas properties;
    properties.restrictedAccess().setEnabled(true);
    // The middle entry belongs to no account. The list leaves it out at once, while the properties
    // keep all three entries until the sheet is saved.
    properties.restrictedAccess().setEntries({staff.getUID(), QStringLiteral("deleted"), bob.getUID()});

    RestrictedAccessPageSheet sheet("Page restricted access", &properties);
    QVERIFY(sheet.enabledBox()->isChecked());
    QCOMPARE(texts(sheet.restrictedList()->accountList()->listWidget()), (QStringList{"Staff", "Bob"}));
    // Unsaved, the page keeps its entries.
    QCOMPARE(properties.restrictedAccess().entries().size(), 3);
    sheet.enabledBox()->setChecked(ticked);
    SettingsSheetValidationStatus status;
    QVERIFY(sheet.validAndSave(&status));
    QCOMPARE(properties.restrictedAccess().isEnabled(), ticked);
    // The same result is expected whether the box is ticked or not: the entry without account is
    // dropped, the others stay. Staff remains before Bob, so the order is that of the page's
    // entries and not that of the project's accounts.
    QCOMPARE(properties.restrictedAccess().entries(), (QStringList{staff.getUID(), bob.getUID()}));
}

void TestRestrictedAccessDialogs::theProjectSettingsStoreOnlyHashes()
{
    QTemporaryDir dir;
    auto project = loadProject(projectFolder(dir));
    QVERIFY(project);
    ProjectProxyGlobal::instance()->setCurrentProject(project.get());
    // An account whose password another program stored in its own form.
    RestrictedAccount legacy;
    // The stored value is not a bcrypt hash. It serves to check that saving the settings leaves
    // such a password as it is.
    QVERIFY(legacy.fromString(QStringLiteral("<RestrictedAccount uid=\"0123456789abcdef0123456789abcdef\">"
                                             "<type>0</type><login>old</login>"
                                             "<pwd><value>b2xkLWZvcm0=</value></pwd></RestrictedAccount>")));
    project->projectData().restrictedAccess().setAccounts({legacy});
    const QString formerCommonUuid = project->projectData().pageCommonPhpSyncInstance().uuidUpdate();

    bool shown = false;
    // Both handlers are registered just before the call that opens their dialog: this one before
    // execOnSheet, the inner one before onAddElement. Each of these calls blocks until its dialog
    // has closed.
    onNextModalDialog<SettingsProjectDialog>([&shown](SettingsProjectDialog *dialog) {
        auto *sheet = dialog->findChild<RestrictedAccessProjectSheet *>();
        QVERIFY(sheet);
        // Set only after the sheet was found, so the check on it after the dialog shows that the
        // handler got that far.
        shown = true;
        onNextModalDialog<AccountEditDialog>([](AccountEditDialog *edit) {
            edit->findChild<QLineEdit *>("editLogin")->setText("dave");
            edit->findChild<QLineEdit *>("editPassword")->setText("typed-secret");
            edit->accept();
        });
        sheet->usersList()->onAddElement();
        dialog->accept();
    });
    QCOMPARE(SettingsProjectDialog::execOnSheet(nullptr, QString()), int(QDialog::Accepted));
    QVERIFY(shown);
    QCOMPARE(project->projectData().restrictedAccess().accounts().size(), 2);
    // Adding an account must renew this identifier, as a changed message text does in the test of
    // the project sheet.
    QVERIFY(project->projectData().pageCommonPhpSyncInstance().uuidUpdate() != formerCommonUuid);
    // The file is read back from disk, so the checks below cover what accepting the settings
    // wrote, not only the data in memory.
    const QByteArray saved = fileContent(projectFolder(dir) + "trvoproject.xml");
    QVERIFY(!saved.contains("typed-secret"));
    // The prefix names the bcrypt variant 2y and the cost 12, that is 2^12 = 4096 rounds of key
    // setup. It belongs to the new user, as the older account keeps its own form.
    QVERIFY(saved.contains("<bcrypt>$2y$12$"));
    QVERIFY(saved.contains("<value>b2xkLWZvcm0=</value>"));
    ProjectProxyGlobal::instance()->setCurrentProject(nullptr);
}

void TestRestrictedAccessDialogs::thePageSettingsShowTheSheet()
{
    OpenTestProject open;
    // The three objects are declared before the dialog and so outlive it. Accepting the dialog
    // writes the ticked box into properties, which the last check reads directly.
    PagePropertiesDatas properties;
    PageResponsiveData screen;
    PageData page;
    SettingsPageDialog dialog(nullptr, properties, screen, page);
    auto *sheet = dialog.findChild<RestrictedAccessPageSheet *>();
    QVERIFY(sheet);
    QCOMPARE(sheet->title(), QStringLiteral("Page restricted access"));
    sheet->enabledBox()->setChecked(true);
    dialog.accept();
    QVERIFY(properties.restrictedAccess().isEnabled());
}

EDITOR_TEST_MAIN(TestRestrictedAccessDialogs)
#include "tst_restrictedaccessdialogs.moc"
