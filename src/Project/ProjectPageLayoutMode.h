#pragma once

// The page-layout mode of the open project. Without the developer mode every
// project is classic.
bool isProjectClassicMode();
bool isProjectClassicOrPixelMode();
bool isProjectGridMode();
