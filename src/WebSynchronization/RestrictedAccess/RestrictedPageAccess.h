#pragma once

#include "Serializable.h"

#include <QStringList>

class ComponentGenerationContext;

// Password protection of one page: whether it is on and which accounts may see it.
class RestrictedPageAccess : public Serializable
{
    S_OBJECT(RestrictedPageAccess)
public:
    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool on) { mEnabled = on; }
    // The uids of the accounts (users or groups) allowed on the page.
    QStringList entries() const { return mEntries; }
    void setEntries(const QStringList &uids) { mEntries = uids; }
    // The PHP block that checks the visitor's access at the top of the
    // published page; empty when the page is not protected.
    QString phpAccessHeader(ComponentGenerationContext *context) const;

    void sync() override;

private:
    bool mEnabled = false;
    QStringList mEntries;
};
