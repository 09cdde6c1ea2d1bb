#pragma once

#include "NumberRange.h"

// Font sizes in pixels.
namespace FontSizes {

// What the font size fields of texts, text styles, buttons, menus and forms
// accept; a size read from a document is fitted into it.
constexpr NumberRange RANGE{6, 200};

} // namespace FontSizes
