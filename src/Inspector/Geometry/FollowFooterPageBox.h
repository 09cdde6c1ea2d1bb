#pragma once

#include "Inspector/GroupBoxExpandableInspector.h"

// "Follow page footer": the component stays attached to the page bottom.
class FollowFooterPageBox : public GroupBoxExpandableInspector
{
    Q_OBJECT
public:
    explicit FollowFooterPageBox(QWidget *parent = nullptr);

    // The "type_lock_to_bottom" value: 1 when checked, else 0.
    int lockToBottomKind() const;
    void loadLockToBottomKind(int kind);
};
