#pragma once

#include <QByteArray>
#include <QVector>

// The argument vector handed to the QApplication: the process's arguments,
// then "--disable-web-security", then a null entry. It keeps copies of the
// arguments; it must outlive the QApplication, which holds on to count().
class StartupArguments
{
public:
    StartupArguments(int argc, char *argv[]);
    StartupArguments(const StartupArguments &) = delete;
    StartupArguments &operator=(const StartupArguments &) = delete;

    // The process's count plus one.
    int &count() { return mCount; }
    char **vector() { return mVector.data(); }

private:
    QVector<QByteArray> mArguments;
    QVector<char *> mVector;
    int mCount = 0;
};
