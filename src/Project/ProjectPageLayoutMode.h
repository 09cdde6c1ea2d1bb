#pragma once

// The page-layout modes of a project ("ProjectTypeLayout").
enum PageLayoutMode { PAGE_LAYOUT_CLASSIC = 0, PAGE_LAYOUT_PIXEL = 1, PAGE_LAYOUT_GRID = 2 };

// The page-layout mode of the open project. The pixel and grid modes exist
// only in the developer mode: without it every project is classic.
bool isProjectClassicMode();
bool isProjectClassicOrPixelMode();
bool isProjectGridMode();
