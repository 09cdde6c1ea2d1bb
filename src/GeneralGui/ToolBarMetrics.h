#pragma once

// Minimum width in pixels of the combo boxes placed in the main tool bar.
int toolBarComboMinimumWidth();
