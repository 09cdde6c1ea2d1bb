#pragma once

#include <QString>

class SContext;

// A password that an older document kept in clear (under "pwd" unless told
// otherwise), beside the connection it opens. It leaves the user's settings
// only once a persistent password store holds it: until then (no key store
// answers) it is written back as it was read, and the store holds it for the
// session. A project document, which travels, never writes it back: its
// writer leaves it out whatever the record keeps.
class LegacyPassword
{
public:
    explicit LegacyPassword(const QString &documentKey = QStringLiteral("pwd")) : mDocumentKey(documentKey) {}

    // Reading: moves the document's password, when it has one, into the
    // store under the key. Writing: writes back the password kept, only
    // under the key it was read with.
    void sync(SContext &context, const QString &storeKey);
    // The same in two steps, for a document whose store key is known only
    // once the whole document is read: sets the password aside, or writes
    // back the one kept...
    void syncKept(SContext &context);
    // ...then moves the password set aside by the last read into the store.
    void moveToStore(const QString &storeKey);
    // True when the last read found one and the document may now be
    // written without it.
    bool moved() const { return mMoved; }
    // True when the last read found one, moved to the store or not.
    bool found() const { return mFoundByLastRead; }
    // The connection got a new password, or lost it: the older one is not
    // written back. True when one was kept, which the document loses once
    // written again.
    bool forget();

private:
    QString mDocumentKey;
    QString mKept;
    // The store key given by the last read through sync().
    QString mStoreKey;
    // Found by the last read and not yet moved to the store.
    bool mFound = false;
    bool mFoundByLastRead = false;
    bool mMoved = false;
};
