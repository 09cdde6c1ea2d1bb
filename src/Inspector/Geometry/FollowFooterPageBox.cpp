/*
 * Turns the check state into a number and back; the content only explains the option.
 */
#include "FollowFooterPageBox.h"

#include "FollowFooterPageWidget.h"

FollowFooterPageBox::FollowFooterPageBox(QWidget *parent)
    : GroupBoxExpandableInspector(tr("Follow page footer"), parent)
{
    // No member keeps the content, as it holds no value to read back.
    auto *content = new FollowFooterPageWidget;
    setContentWidget(content);
    connect(this, &GroupBoxExpandableInspector::toggled, content, &OptionBoxContent::onToggled);
}

int FollowFooterPageBox::lockToBottomKind() const
{
    return isChecked() ? 1 : 0;
}

void FollowFooterPageBox::loadLockToBottomKind(int kind)
{
    // Any kind other than 1 shows as unchecked and is then read back as 0.
    setCheckedMuted(kind == 1);
}
