#pragma once

#include "Serializable.h"

// Options of the site generation: whether pictures are also generated at
// double density.
class ProjectGenerationSettings : public Serializable
{
    S_OBJECT(ProjectGenerationSettings)
public:
    bool isHighDensityForImages() const { return mHightDensityForImages; }
    void setHighDensityForImages(bool on) { mHightDensityForImages = on; }

    void sync() override;

private:
    bool mHightDensityForImages = false;
};
