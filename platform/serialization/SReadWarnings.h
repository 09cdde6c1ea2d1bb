#pragma once

#include <QStringList>

// Gathers, while it lives, the warnings of the reads made on its thread:
// what a read changed in what a file held (a name cut to length), for the
// user to hear of it; the loading of a project gathers those of its files.
// Scopes nest and the innermost gathers. Every warning is logged as well,
// gathered or not.
class SReadWarnings
{
public:
    SReadWarnings();
    ~SReadWarnings();
    SReadWarnings(const SReadWarnings &) = delete;
    SReadWarnings &operator=(const SReadWarnings &) = delete;

    QStringList warnings() const { return mWarnings; }

    // Logs the warning and gives it to this thread's innermost scope, if any,
    // unless the scope holds it already: a scope over several reads of one
    // page tells each thing once.
    static void report(const QString &warning);

private:
    SReadWarnings *mOuter;
    QStringList mWarnings;
};
