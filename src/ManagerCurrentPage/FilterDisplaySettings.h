#pragma once

#include "Serializable.h"

// The editor's visibility filter as option bits: which hidden components are
// shown anyway, whether the template layers are shown, whether locked
// components and magnetic guides are switched off.
class FilterDisplaySettings : public Serializable
{
    S_OBJECT(FilterDisplaySettings)
public:
    enum Option {
        FilterSeeAllScreens = 1,
        FilterSeeAllLangComponents = 2,
        // Set by default; changes nothing.
        FilterSeeAllNoMasquedElements = 4,
        FilterSeeLayers = 8,
        FilterDisableLockedElements = 16,
        FilterDisableMagneticGuides = 32
    };
    static constexpr int DEFAULT_OPTIONS = FilterSeeAllNoMasquedElements | FilterSeeLayers;

    int options() const { return mOptions; }
    void setOptions(int options) { mOptions = options; }
    bool testOption(Option option) const { return (mOptions & option) != 0; }

    void sync() override;

private:
    int mOptions = DEFAULT_OPTIONS;
};
