#pragma once

#include "Serializable.h"

// Developer options of a component: extra CSS classes of its wrapper element.
class DevOptionsProperty : public Serializable
{
    S_OBJECT(DevOptionsProperty)
public:
    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool on) { mEnabled = on; }
    QString cssClass() const { return mCssClass; }
    void setCssClass(const QString &cssClass) { mCssClass = cssClass; }

    void sync() override;

private:
    bool mEnabled = false;
    QString mCssClass;
};
