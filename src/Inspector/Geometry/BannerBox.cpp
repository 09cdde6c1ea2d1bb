/*
 * Maps one banner number to header and content: 0 is an unchecked box, another value a checked box
 * with that kind selected.
 */
#include "BannerBox.h"

#include "BannerWidget.h"

BannerBox::BannerBox(QWidget *parent)
    : GroupBoxExpandableInspector(tr("Banner mode"), parent), mContent(new BannerWidget)
{
    setContentWidget(mContent);
    connect(this, &GroupBoxExpandableInspector::toggled, mContent, &OptionBoxContent::onToggled);
}

int BannerBox::bannerMode() const
{
    // With the wide kind selected this gives 2 while checked and 0 once unchecked.
    return isChecked() ? mContent->selectedMode() : 0;
}

void BannerBox::loadBannerMode(int mode)
{
    setCheckedMuted(mode != 0);
    // Mode 0 leaves the combo as it was.
    if (mode != 0)
        mContent->selectMode(mode);
}
