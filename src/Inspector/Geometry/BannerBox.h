#pragma once

#include "Inspector/GroupBoxExpandableInspector.h"

class BannerWidget;

// "Banner mode": the component spans the page as a simple or a wide banner.
class BannerBox : public GroupBoxExpandableInspector
{
    Q_OBJECT
public:
    explicit BannerBox(QWidget *parent = nullptr);

    BannerWidget *bannerWidget() const { return mContent; }
    // 0 when unchecked, else the kind chosen in the content.
    int bannerMode() const;
    void loadBannerMode(int mode);

private:
    BannerWidget *mContent;
};
