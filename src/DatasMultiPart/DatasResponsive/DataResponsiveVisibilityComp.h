#pragma once

#include "DatasResponsiveObject.h"

// A per-screen record that can hide its owner on that screen.
class DataResponsiveVisibilityComp : public DatasResponsiveObject
{
    S_OBJECT(DataResponsiveVisibilityComp)
public:
    bool isVisible() const { return mVisible; }
    void setVisible(bool visible) { mVisible = visible; }

    void sync() override;

private:
    bool mVisible = true;
};
