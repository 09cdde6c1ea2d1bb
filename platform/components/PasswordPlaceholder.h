#pragma once

#include <QCoreApplication>
#include <QString>

// The hint an empty password field shows: what OK does with the field left
// empty, given what the password store answered for the account.
class PasswordPlaceholder
{
    Q_DECLARE_TR_FUNCTIONS(PasswordPlaceholder)

public:
    // read: whether the store answered; stored: the password it gave.
    static QString text(bool read, const QString &stored);
};
