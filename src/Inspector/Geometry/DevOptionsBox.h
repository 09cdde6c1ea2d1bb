#pragma once

#include "Inspector/GroupBoxExpandableInspector.h"

class DevOptionsProperty;
class DevOptionsWidget;

// "Dev options": extra CSS classes on the component's element.
class DevOptionsBox : public GroupBoxExpandableInspector
{
    Q_OBJECT
public:
    explicit DevOptionsBox(QWidget *parent = nullptr);

    DevOptionsWidget *devOptionsWidget() const { return mContent; }
    // Enabled when checked; the classes as typed, white space made single blanks.
    void writeDevOptions(DevOptionsProperty *options) const;
    void loadDevOptions(const DevOptionsProperty &options);

private:
    DevOptionsWidget *mContent;
};
