#pragma once

#include "Serializable.h"

// Debug mode of the generated site.
class ProjectDebugSettings : public Serializable
{
    S_OBJECT(ProjectDebugSettings)
public:
    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool on) { mEnabled = on; }
    bool *enabledPointer() { return &mEnabled; }

    // Written instead of the code of code components while debug mode is on.
    static QString activeMessage();
    // Written by the page generator while debug mode is on.
    static QString bigActiveMessage();

    void sync() override;

private:
    bool mEnabled = false;
};
