#pragma once

// The widths of the narrowest and the widest screen a project can work on,
// in pixels. Carrying a layout over from one screen to another scales it by
// the ratio of their widths: no stored size or position is ever scaled by
// more than LARGEST_RATIO, up or down.
namespace ScreenWidths {

constexpr int NARROWEST = 320;
constexpr int WIDEST = 2560;
constexpr double LARGEST_RATIO = double(WIDEST) / NARROWEST;

} // namespace ScreenWidths
