#pragma once

#include "Inspector/GroupBoxExpandableInspector.h"

class FloatingModeProperty;
class FloatingModeWidget;

// "Float mode": the component is fixed in the browser window at a lock point
// of the current screen. The check state is the component's float flag,
// loaded apart from the lock point.
class FloatingModeBox : public GroupBoxExpandableInspector
{
    Q_OBJECT
public:
    explicit FloatingModeBox(QWidget *parent = nullptr);

    FloatingModeWidget *floatingWidget() const { return mContent; }
    void writeLockPoint(FloatingModeProperty *properties) const;
    void loadLockPoint(const FloatingModeProperty &properties);

private:
    FloatingModeWidget *mContent;
};
