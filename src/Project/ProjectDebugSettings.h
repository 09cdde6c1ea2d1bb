#pragma once

#include "Serializable.h"

// Debug mode of the generated site.
class ProjectDebugSettings : public Serializable
{
    S_OBJECT(ProjectDebugSettings)
public:
    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool on) { mEnabled = on; }

    void sync() override;

private:
    bool mEnabled = false;
};
