#pragma once

#include <QString>

// One pack of static files copied into every generated site: its folder
// (relative to the installation's site resources and to the site) and the
// signature of its content.
class StaticWebResourcesPack
{
public:
    StaticWebResourcesPack() = default;
    explicit StaticWebResourcesPack(const QString &name) : mName(name) {}

    QString name() const { return mName; }
    QString signature() const { return mSignature; }
    void setSignature(const QString &signature) { mSignature = signature; }
    // The pack's sync key in the change log: "static-res-" and the signature.
    QString updateKey() const { return QStringLiteral("static-res-") + mSignature; }

private:
    QString mName;
    QString mSignature;
};
