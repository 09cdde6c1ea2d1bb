#pragma once

#include <QList>
#include <QMap>
#include <QString>

// What a test of the user's server checks: the tests to run, in order (each
// named by its code flag), the lowest PHP version accepted, and the texts
// shown in place of the library's own for some error codes.
class ServerTesterConfig
{
public:
    // The tests whose flags run from firstFlag up to lastFlag, in that order:
    // (2, 8) runs the tests 2, 4 and 8. Empty when the flags are not powers
    // of two in rising order.
    static ServerTesterConfig testInOrderUpTo(int firstFlag, int lastFlag);

    QList<int> tests() const { return mTests; }

    void setMinPhpVersion(const QString &version) { mMinPhpVersion = version; }
    QString minPhpVersion() const { return mMinPhpVersion; }

    void addCustomErrorMessage(int errorCode, const QString &text);
    // The custom text of an error code, empty when it has none.
    QString customErrorMessage(int errorCode) const { return mCustomErrorMessages.value(errorCode); }

private:
    QList<int> mTests;
    QString mMinPhpVersion;
    QMap<int, QString> mCustomErrorMessages;
};
