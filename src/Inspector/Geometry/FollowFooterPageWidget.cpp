/*
 * A content with a description only; a header toggle still passes through it as modified().
 */
#include "FollowFooterPageWidget.h"

FollowFooterPageWidget::FollowFooterPageWidget(QWidget *parent) : OptionBoxContent(parent)
{
    addDescription(tr("FollowFooterPage description"));
}
