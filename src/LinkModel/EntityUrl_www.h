#pragma once

#include "LinkModel/EntityLinkBase.h"

// Target of a link to an address on the web; "{{lang}}" in it stands for
// the iso code of the language of the page that links.
class EntityUrl_www : public EntityLinkBase
{
    S_OBJECT(EntityUrl_www)
public:
    QString url() const { return mUrl; }
    void setUrl(const QString &url) { mUrl = url; }
    bool openNewWindow() const { return mOpenNewWin; }
    void setOpenNewWindow(bool open) { mOpenNewWin = open; }

    void sync() override;

private:
    QString mUrl;
    bool mOpenNewWin = true;
};
