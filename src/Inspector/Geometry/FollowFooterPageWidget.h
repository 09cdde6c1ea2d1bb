#pragma once

#include "OptionBoxContent.h"

// Explains what following the page footer does.
class FollowFooterPageWidget : public OptionBoxContent
{
    Q_OBJECT
public:
    explicit FollowFooterPageWidget(QWidget *parent = nullptr);
};
