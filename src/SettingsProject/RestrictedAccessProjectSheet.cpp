/*
 * Edits the project's users, its user groups and the texts of the login form in one language. The
 * constructor builds the widgets, fills both account lists from the same record and loads the
 * texts. A change among the users rewrites the account record at once, joining both lists, while
 * the texts wait for OK. Saving stores the texts that differ, marks the shared page scripts as
 * updated if there were any, and joins the lists once more.
 */
#include "RestrictedAccessProjectSheet.h"

#include "LineEdit.h"
#include "PlainTextEdit.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/ProjectData.h"
#include "WebMessages/TrVoWebMessagesMgr.h"
#include "WebSynchronization/RestrictedAccess/RestrictedAccountListWidget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// The language is read once, here, and kept in mLang, so the texts are saved under the language
// they were loaded from even if the current one changes meanwhile.
RestrictedAccessProjectSheet::RestrictedAccessProjectSheet(const QString &title, ProjectData *workingCopy,
                                                           QWidget *parent)
    : BaseProjectSheet(title, workingCopy, parent), mLang(LanguageManager::instance()->currentLang())
{
    // Creates the widgets that the rest of the constructor fills, so it has to run first.
    setupUi();
    const QList<RestrictedAccount> &accounts = workingCopy->restrictedAccess().accounts();
    // Both lists get the address of the working copy's own account list, not of a copy, so what
    // rebuildGlobalList() writes is found at the same address.
    mUsers->setSourceAccounts(&accounts);
    mUsers->setAccounts(accounts, AccountListWidget::Mode::ProjectUsers);
    // Connected after the users are filled: a rebuild at that moment would find the groups list
    // still empty and drop every group from the record.
    connect(mUsers, &RestrictedAccountListWidget::modified, this,
            &RestrictedAccessProjectSheet::rebuildGlobalList);
    mGroups->setSourceAccounts(&accounts);
    mGroups->setAccounts(accounts, AccountListWidget::Mode::ProjectGroups);

    ProjectLocalizedMessages &messages = workingCopy->localizedMessages();
    // The field shows the project's own text; while that is empty, the placeholder shows the web
    // message for the same language. The placeholder is not part of the field's text, so it is not
    // saved. The three fields below work the same way.
    mWelcome->setPlaceholderText(TrVoWebMessagesMgr::text(TrVoWebMessagesMgr::RESTRICT_WELCOME, mLang));
    mWelcome->setPlainText(messages.messageWelcome().toPlainText(mLang));
    mLogin->setPlaceholderText(TrVoWebMessagesMgr::text(TrVoWebMessagesMgr::RESTRICT_LOGIN, mLang));
    mLogin->setText(messages.labelLogin().toPlainText(mLang));
    mPassword->setPlaceholderText(TrVoWebMessagesMgr::text(TrVoWebMessagesMgr::RESTRICT_PASSWORD, mLang));
    mPassword->setText(messages.labelPassword().toPlainText(mLang));
    mError->setPlaceholderText(TrVoWebMessagesMgr::text(TrVoWebMessagesMgr::RESTRICT_AUTH_FAILED, mLang));
    mError->setPlainText(messages.errorAuthentication().toPlainText(mLang));
}

// Builds the sheet from top to bottom: the description, the two account lists side by side, a
// line, then the message fields. It reads nothing from the working copy.
void RestrictedAccessProjectSheet::setupUi()
{
    setObjectName(QStringLiteral("RestrictedAccessProjectSheet"));
    resize(670, 796);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    auto *description = new QLabel(tr("Restricted access description label"), this);
    description->setObjectName(QStringLiteral("label_description"));
    description->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    description->setWordWrap(true);
    layout->addWidget(description);

    auto *lists = new QHBoxLayout();
    lists->setSpacing(20);
    layout->addLayout(lists);
    auto *usersColumn = new QVBoxLayout();
    usersColumn->addWidget(new QLabel(tr("Users list"), this));
    mUsers = new RestrictedAccountListWidget(this);
    mUsers->setObjectName(QStringLiteral("listAccounts"));
    mUsers->setMinimumSize(230, 300);
    mUsers->setMaximumWidth(300);
    usersColumn->addWidget(mUsers);
    lists->addLayout(usersColumn);
    auto *groupsColumn = new QVBoxLayout();
    groupsColumn->addWidget(new QLabel(tr("User group list"), this));
    mGroups = new RestrictedAccountListWidget(this);
    mGroups->setObjectName(QStringLiteral("listGroups"));
    mGroups->setMinimumSize(200, 300);
    mGroups->setMaximumWidth(300);
    groupsColumn->addWidget(mGroups);
    lists->addLayout(groupsColumn);
    // Takes the spare width, so the two columns stay together on the left.
    lists->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

    layout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    layout->addWidget(new QLabel(tr("Localized messages"), this));

    auto *welcomeBox = new QWidget(this);
    welcomeBox->setMinimumHeight(100);
    auto *welcomeLayout = new QVBoxLayout(welcomeBox);
    welcomeLayout->setContentsMargins(0, 0, 0, 0);
    welcomeLayout->addWidget(new QLabel(tr("Welcome message"), welcomeBox));
    mWelcome = new PlainTextEdit(welcomeBox);
    mWelcome->setObjectName(QStringLiteral("edit_message_welcome"));
    mWelcome->setMaximumHeight(60);
    welcomeLayout->addWidget(mWelcome);
    layout->addWidget(welcomeBox);

    layout->addWidget(new QLabel(tr("Login"), this));
    mLogin = new LineEdit(this);
    mLogin->setObjectName(QStringLiteral("edit_message_login"));
    mLogin->setMaximumWidth(150);
    layout->addWidget(mLogin);
    layout->addWidget(new QLabel(tr("Password"), this));
    mPassword = new LineEdit(this);
    mPassword->setObjectName(QStringLiteral("edit_message_password"));
    mPassword->setMaximumWidth(150);
    layout->addWidget(mPassword);
    layout->addWidget(new QLabel(tr("Authentication error"), this));
    mError = new PlainTextEdit(this);
    mError->setObjectName(QStringLiteral("edit_message_error_authentication"));
    layout->addWidget(mError);
}

// Replaces the whole account record with what the two lists hold, so an account in neither list is
// gone afterwards, and one held by both would be stored twice.
void RestrictedAccessProjectSheet::rebuildGlobalList()
{
    // Has to be a reference: assigning to a copy would leave the working copy as it was.
    QList<RestrictedAccount> &accounts = workingCopy()->restrictedAccess().accounts();
    // The joined list is complete before it is assigned. Users come first: users u1 and u2 with
    // group g1 give u1, u2, g1.
    accounts = mUsers->accounts() + mGroups->accounts();
}

bool RestrictedAccessProjectSheet::validAndSave(SettingsSheetValidationStatus *)
{
    ProjectLocalizedMessages &messages = workingCopy()->localizedMessages();
    // Pairs each stored text with its field's content. The pointers lead into the working copy, so
    // writing through them changes the record itself.
    const QList<QPair<SmtMultiLangTextItem *, QString>> texts = {
        {&messages.messageWelcome(), mWelcome->toPlainText()},
        {&messages.labelLogin(), mLogin->text()},
        {&messages.labelPassword(), mPassword->text()},
        {&messages.errorAuthentication(), mError->toPlainText()}};
    bool changed = false;
    // Only a text that differs is stored, so that an untouched sheet leaves
    // the record exactly as it was.
    for (const auto &pair : texts) {
        // If just the login label was changed, the other three pairs are skipped here and one text
        // is written.
        if (pair.first->toPlainText(mLang) == pair.second)
            continue;
        pair.first->setPlainText(mLang, pair.second);
        changed = true;
    }
    // Done once however many texts changed, and not for a change in the accounts alone.
    if (changed)
        setNewUpdateUuid(&workingCopy()->pageCommonPhpSyncInstance());
    // Brings in changes made in the groups list, whose modified signal is not connected to the
    // rebuild.
    rebuildGlobalList();
    return true;
}
