#pragma once

#include "Serializable.h"

// Whether the site gets a "sitemap.xml".
class SitemapProperties : public Serializable
{
    S_OBJECT(SitemapProperties)
public:
    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool on) { mEnabled = on; }

    void sync() override;

private:
    bool mEnabled = false;
};
