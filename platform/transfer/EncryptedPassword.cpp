/*
 * Turns a clear password into a bcrypt hash with the crypt library and syncs only that hash. The
 * object holds either a hash in mHash or a foreign element in mKept, or neither, and setValue()
 * and the reading branch of sync() keep it so. isBcryptHash() guards both ways in: the library's
 * result and the text from the file.
 */
#include "EncryptedPassword.h"

#include "SContext.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <crypt.h>

#include <memory>

namespace {

const char BCRYPT_PREFIX[] = "$2y$";
// Cost 12: about a quarter of a second per hash on a desktop machine.
const unsigned long BCRYPT_COST = 12;

QString passwordTr(const char *text)
{
    return QCoreApplication::translate("EncryptedPassword", text);
}

} // namespace

bool EncryptedPassword::isBcryptHash(const QString &text)
{
    // The cost runs from 04 to 31, with its leading zero. "$2y$12$" is 7 characters, and the 53 of
    // salt and hash bring the text to 60.
    static const QRegularExpression pattern(
        QStringLiteral("^\\$2y\\$(0[4-9]|[12][0-9]|3[01])\\$[./A-Za-z0-9]{53}$"));
    return pattern.match(text).hasMatch();
}

bool EncryptedPassword::setValue(const QString &password, QString *error)
{
    // The limit counts UTF-8 bytes, not characters: 36 letters "é" take 72 bytes and pass, 37 take
    // 74 and are refused.
    const QByteArray bytes = password.toUtf8();
    QString reason;
    if (bytes.isEmpty())
        reason = passwordTr("The password is empty.");
    else if (bytes.size() > MAX_BYTES || bytes.contains('\0'))
        reason = passwordTr("The password is longer than %1 bytes.").arg(MAX_BYTES);
    if (reason.isEmpty()) {
        char setting[CRYPT_GENSALT_OUTPUT_SIZE];
        // No random bytes given: the library takes them from the system.
        if (!crypt_gensalt_rn(BCRYPT_PREFIX, BCRYPT_COST, nullptr, 0, setting, sizeof(setting))) {
            reason = passwordTr("No salt could be made for the password.");
        } else {
            auto data = std::make_unique<crypt_data>();
            const char *hashed = crypt_r(bytes.constData(), setting, data.get());
            const QString hash = hashed ? QString::fromLatin1(hashed) : QString();
            // The working area held the password: wipe it.
            explicit_bzero(data.get(), sizeof(crypt_data));
            // crypt_r can report a failure by a short text starting with "*" as well as by null,
            // so the form of the result is tested, not just the pointer.
            if (isBcryptHash(hash)) {
                mHash = hash;
                mKept = SXmlSubtree();
                return true;
            }
            reason = passwordTr("The password could not be hashed.");
        }
    }
    if (error)
        *error = reason;
    return false;
}

void EncryptedPassword::sync()
{
    Serializable::sync();
    SContext &c = context();
    const QString key = QStringLiteral("bcrypt");
    if (c.isReading()) {
        // Both are cleared first, so an object read a second time keeps nothing of its former
        // state.
        mHash.clear();
        mKept = SXmlSubtree();
        QString read;
        if (c.hasMember(key))
            c.sync(key, read);
        if (isBcryptHash(read))
            mHash = read;
        else if (c.currentElement())
            mKept.readElement(*c.currentElement());
    } else if (c.isWriting()) {
        // A kept element is written only while no hash is held; a successful setValue() empties
        // it, and the new hash then takes its place.
        if (mHash.isEmpty() && !mKept.isEmpty())
            mKept.writeContent(c.xmlSink());
        else
            c.sync(key, mHash);
    }
}
