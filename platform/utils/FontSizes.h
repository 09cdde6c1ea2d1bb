#pragma once

#include "NumberRange.h"
#include "ScreenWidths.h"

// Font sizes in pixels.
namespace FontSizes {

// What the font size fields of texts, text styles, buttons, menus and forms
// accept.
constexpr NumberRange RANGE{6, 200};
// The sizes the program itself may store: a field's, or one scaled with the
// layout carried over to a wider or narrower screen. A size read from a
// document is fitted into these.
constexpr NumberRange STORED_RANGE = RANGE.widenedBy(ScreenWidths::LARGEST_RATIO);

} // namespace FontSizes
