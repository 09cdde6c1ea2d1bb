#pragma once

#include "RestrictedAccount.h"

#include <QListWidgetItem>

// An item of an account list holding a copy of one account: shown with its
// login capitalised and the picture of its kind.
class AccountListWidgetItem : public QListWidgetItem
{
public:
    enum Role { AccountRole = Qt::UserRole, UidRole = Qt::UserRole + 1, LoginRole = Qt::UserRole + 2 };

    explicit AccountListWidgetItem(const RestrictedAccount &account, QListWidget *list = nullptr);

    // Replaces the held account, its text and its picture.
    void setAccount(const RestrictedAccount &account);
    // A copy of the held account, its login capitalised.
    RestrictedAccount account() const;
    QString uid() const;
    // The login as stored.
    QString login() const;
};
