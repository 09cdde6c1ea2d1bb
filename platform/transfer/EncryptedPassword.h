#pragma once

#include "SXmlSubtree.h"
#include "Serializable.h"

#include <QString>

// A password kept only as its bcrypt hash ("$2y$12$...", the form PHP's
// password_verify accepts): the clear text is hashed when it is given and
// never kept, so it can neither be read back nor stored. Stored as
// <bcrypt>hash</bcrypt>; an element of any other form is kept as it was
// read and written back unchanged, and holds no usable password.
class EncryptedPassword : public Serializable
{
    S_OBJECT(EncryptedPassword)
public:
    // The longest password bcrypt reads, in UTF-8 bytes.
    static constexpr int MAX_BYTES = 72;

    // Whether a usable hash is held.
    bool hasHash() const { return !mHash.isEmpty(); }
    // The bcrypt hash; empty when none is held.
    QString hash() const { return mHash; }
    // Hashes the password with a fresh salt and holds the hash (a kept
    // element of another form is dropped). False, with the reason, when the
    // password is empty, longer than MAX_BYTES or cannot be hashed; the
    // former state is then left as it was.
    bool setValue(const QString &password, QString *error = nullptr);
    // Whether the text has the form of a bcrypt hash of this class.
    static bool isBcryptHash(const QString &text);

    void sync() override;

private:
    QString mHash;
    // An element of another form, written back unchanged.
    SXmlSubtree mKept;
};
