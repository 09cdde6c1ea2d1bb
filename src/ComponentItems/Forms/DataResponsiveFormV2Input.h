#pragma once

#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"

// The per-screen record of every second-generation form input: geometry
// (whose size the input writers turn into the element's width and height),
// visibility, text wrapping and floating mode. Stored only inside an
// input's per-screen map, under the component record's class name.
class DataResponsiveFormV2Input : public DataResponsiveComp
{};
