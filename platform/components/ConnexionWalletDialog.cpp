/*
 * Shows the wallet's connections as a list and lets the user add, edit and remove them. Row n of
 * the list stands for entry n of the wallet, so a change goes to the wallet first, then to the
 * settings through saveWallet, and refreshList rebuilds the rows last. The entries are reached
 * through wallet(), which picks the settings' wallet or the dialog's own. The default test
 * configuration is one static value; a dialog uses the configuration passed to its constructor.
 */
#include "ConnexionWalletDialog.h"

#include "ConnexionEditDialog.h"
#include "LogRecord.h"
#include "MessageBoxKalve.h"
#include "UserApplicationSettings.h"
#include "WidgetUtils.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Built on the first call and returned by reference, so the setter writes the same object that the
// getter copies.
ServerTesterConfig &defaultConfig()
{
    static ServerTesterConfig config;
    return config;
}

} // namespace

void ConnexionWalletDialog::setDefaultServerTesterConfig(const ServerTesterConfig &config)
{
    defaultConfig() = config;
}

ServerTesterConfig ConnexionWalletDialog::defaultServerTesterConfig()
{
    return defaultConfig();
}

// A mode other than ModePick gets the manage layout: a Close button, and a double click that
// edits. mOkButton then stays null, which refreshButtons tests for.
ConnexionWalletDialog::ConnexionWalletDialog(QWidget *parent, int walletMode,
                                             const ServerTesterConfig &testerConfig)
    : Dialog(parent), mWalletMode(walletMode), mTesterConfig(testerConfig)
{
    setWindowTitle(tr("Connection wallet"));
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout();
    layout->addLayout(row, 1);
    mList = new QListWidget(this);
    mList->setObjectName(QStringLiteral("list_connexions"));
    row->addWidget(mList, 1);
    auto *buttons = new QVBoxLayout();
    row->addLayout(buttons);
    auto *newButton = new QPushButton(tr("New"), this);
    newButton->setObjectName(QStringLiteral("button_new"));
    buttons->addWidget(newButton);
    mEditButton = new QPushButton(tr("Edit"), this);
    mEditButton->setObjectName(QStringLiteral("button_edit"));
    buttons->addWidget(mEditButton);
    mRemoveButton = new QPushButton(tr("Remove"), this);
    mRemoveButton->setObjectName(QStringLiteral("button_remove"));
    buttons->addWidget(mRemoveButton);
    buttons->addStretch();
    // Push buttons in a dialog are auto-default in Qt; without this, Enter could press New, Edit
    // or Remove.
    for (QPushButton *button : {newButton, mEditButton, mRemoveButton})
        button->setAutoDefault(false);

    if (walletMode == ModePick) {
        mOkButton = addDialogBox_OkCancel(layout)->button(QDialogButtonBox::Ok);
        connect(mList, &QListWidget::itemDoubleClicked, this, &ConnexionWalletDialog::accept);
    } else {
        addDialogBox_Close(layout);
        connect(mList, &QListWidget::itemDoubleClicked, this, &ConnexionWalletDialog::onEdit);
    }
    connect(newButton, &QPushButton::clicked, this, &ConnexionWalletDialog::onNew);
    connect(mEditButton, &QPushButton::clicked, this, &ConnexionWalletDialog::onEdit);
    connect(mRemoveButton, &QPushButton::clicked, this, &ConnexionWalletDialog::onRemove);
    connect(mList, &QListWidget::currentRowChanged, this, &ConnexionWalletDialog::refreshButtons);
    refreshList(0);
    resize(560, 360);
}

// Looks up the settings object on each call. The method is const yet gives a writable wallet,
// which is why mOwnWallet is mutable.
ConnexionWallet &ConnexionWalletDialog::wallet() const
{
    UserApplicationSettings *settings = UserApplicationSettings::settings();
    return settings ? settings->connexionWallet() : mOwnWallet;
}

// A hash that is not in the wallet leaves the current row as it was.
void ConnexionWalletDialog::setHighlightedHash(const QString &hash)
{
    const int index = wallet().indexOfHash(hash);
    if (index >= 0)
        mList->setCurrentRow(index);
}

ServerSettings ConnexionWalletDialog::getCurrentConnexion() const
{
    const QList<ServerSettings> &connexions = wallet().connexions();
    // The row is -1 when nothing is current, and the empty connection is returned.
    const int row = mList->currentRow();
    return row >= 0 && row < connexions.size() ? connexions.at(row) : ServerSettings();
}

void ConnexionWalletDialog::refreshList(int current)
{
    mList->clear();
    for (const ServerSettings &connexion : wallet().connexions()) {
        // Giving the list as parent appends the item and hands over its ownership, so the rows
        // follow the wallet's order.
        auto *item = new QListWidgetItem(connexion.friendlyLabel(), mList);
        item->setToolTip(WidgetUtils::plainToolTip(connexion.publicFullAdress()));
    }
    // Removing row 2 of three leaves two rows, so 2 is bounded to 1. An empty list is skipped
    // because its upper bound would be -1.
    if (mList->count() > 0)
        mList->setCurrentRow(qBound(0, current, mList->count() - 1));
    // Called directly as well as by the signal, so the buttons are right even when no row change
    // is signalled, as with a wallet empty from the start.
    refreshButtons();
}

void ConnexionWalletDialog::refreshButtons()
{
    const bool chosen = mList->currentRow() >= 0;
    mEditButton->setEnabled(chosen);
    mRemoveButton->setEnabled(chosen);
    if (mOkButton)
        mOkButton->setEnabled(chosen);
}

// The editor fills a local connection, so Cancel leaves both the wallet and the settings
// untouched.
void ConnexionWalletDialog::onNew()
{
    ServerSettings connexion;
    ConnexionEditDialog editor(this, &connexion, ConnexionEditDialog::DisplayWalletEntry, mTesterConfig);
    if (editor.exec() != QDialog::Accepted)
        return;
    wallet().connexions().append(connexion);
    saveWallet();
    refreshList(wallet().connexions().size() - 1);
}

void ConnexionWalletDialog::onEdit()
{
    const int row = mList->currentRow();
    if (row < 0 || row >= wallet().connexions().size())
        return;
    // Edits a copy; the entry is replaced only once the editor is accepted.
    ServerSettings connexion = wallet().connexions().at(row);
    ConnexionEditDialog editor(this, &connexion, ConnexionEditDialog::DisplayWalletEntry, mTesterConfig);
    if (editor.exec() != QDialog::Accepted)
        return;
    wallet().connexions()[row] = connexion;
    saveWallet();
    refreshList(row);
}

void ConnexionWalletDialog::onRemove()
{
    const int row = mList->currentRow();
    if (row < 0 || row >= wallet().connexions().size())
        return;
    const QString question =
        tr("Remove the connection %1 from the wallet?").arg(wallet().connexions().at(row).friendlyLabel());
    if (MessageBoxKalve::question(this, QString(), question) != QMessageBox::Yes)
        return;
    wallet().connexions().removeAt(row);
    saveWallet();
    // The entry that followed now has this row and becomes current; when the last one was removed,
    // the one before it does.
    refreshList(row);
}

// A failed write does not undo the change: it stays in the wallet in memory, and the caller still
// refreshes the list.
void ConnexionWalletDialog::saveWallet()
{
    UserApplicationSettings *settings = UserApplicationSettings::settings();
    if (!settings) {
        LOG_RECORD(LogRecord::Failure)
            << "No user settings: the connection wallet lasts until the program quits";
        return;
    }
    QString error;
    if (!settings->saveSettings(&error))
        MessageBoxKalve::warning(this, QString(),
                                 tr("The connection wallet could not be saved: %1").arg(error));
}
