#pragma once

#include "WindowSwitcherDialog.h"

// Runs the window switcher dialogs (the project manager) through the given
// hook while it lives, then restores the former one. An empty hook runs them
// modally for real.
class ScriptedWindowSwitcher
{
public:
    explicit ScriptedWindowSwitcher(WindowSwitcherDialog::RunHook hook)
        : mPreviousHook(WindowSwitcherDialog::runHook())
    {
        WindowSwitcherDialog::setRunHook(std::move(hook));
    }
    ~ScriptedWindowSwitcher() { WindowSwitcherDialog::setRunHook(mPreviousHook); }
    ScriptedWindowSwitcher(const ScriptedWindowSwitcher &) = delete;
    ScriptedWindowSwitcher &operator=(const ScriptedWindowSwitcher &) = delete;

private:
    WindowSwitcherDialog::RunHook mPreviousHook;
};
