#pragma once

#include "Serializable.h"
#include "SmtStyleText.h"

class SmtStyleContainer;

// The style of a text block: either a local style kept here or a shared
// style of the project named by its uid.
class SmtStyleWrapper : public Serializable
{
    S_OBJECT(SmtStyleWrapper)
public:
    bool isSharedStyle() const { return mShared; }
    QString sharedStyleUid() const { return mSharedUid; }
    const SmtStyleText &localStyle() const { return mLocal; }
    // The block takes its own copy of the style.
    void setLocalStyle(const SmtStyleText &style);
    void setSharedStyle(const QString &uid);
    // The style that applies: the shared style found in the container, else
    // the container's default; the local style otherwise.
    SmtStyleText computedStyle(const SmtStyleContainer *styles) const;

    void sync() override;

private:
    bool mShared = false;
    QString mSharedUid;
    SmtStyleText mLocal;
};
