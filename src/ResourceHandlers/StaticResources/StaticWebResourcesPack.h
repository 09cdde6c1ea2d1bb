#pragma once

#include "WebSynchronization/BaseUpdatableInterface.h"

#include <QString>
#include <QStringList>

// One pack of static files copied into every generated site: its folder
// (relative to the installation's site resources and to the site) and the
// signature of its content.
class StaticWebResourcesPack : public BaseUpdatableInterface
{
public:
    StaticWebResourcesPack() = default;
    explicit StaticWebResourcesPack(const QString &name) : mName(name) {}

    QString name() const { return mName; }
    // Where the installation holds the pack's files, ending with "/".
    QString sourceFolder() const;
    // The files of the pack the data folder lists but lacks (paths relative
    // to the data folder), or the missing list itself: the site needs every
    // one of them, a page or a script of it loads them.
    QStringList missingFiles() const;
    QString signature() const { return mSignature; }
    // Stores the signature of content just signed.
    void setSignature(const QString &signature)
    {
        mSignature = signature;
        mSigned = true;
    }
    // Whether the last signing of the pack succeeded. A pack whose files
    // could not be signed keeps its former signature but is not signed: it
    // cannot be published.
    bool isSigned() const { return mSigned; }
    void setUnsigned() { mSigned = false; }
    // The pack's sync key in the change log: "static-res-" and the signature.
    QString updateKey() const override { return QStringLiteral("static-res-") + mSignature; }

private:
    QString mName;
    QString mSignature;
    bool mSigned = false;
};
