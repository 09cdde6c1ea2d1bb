#pragma once

#include "LinkModel/EntityLinkBase.h"

// Target of a link to the same page in another language of the site, by
// language code. Stored under the class id "EntitySwitchLng".
class EntitySwitchLang : public EntityLinkBase
{
    S_OBJECT(EntitySwitchLang)
public:
    QString lang() const { return mLang; }
    void setLang(const QString &code) { mLang = code; }

    void sync() override;

private:
    QString mLang;
};
