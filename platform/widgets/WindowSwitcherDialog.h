#pragma once

#include "Dialog.h"

#include <functional>

// A dialog that takes the user away from the main window (the project
// manager). Run at start-up while the main window is still being built
// (execFromContructor), its refusal means that the application must quit.
//
// Tests run these dialogs through a run hook: while it is set, exec() does
// not enter a modal loop but hands the dialog to the hook and returns what
// the hook returns.
class WindowSwitcherDialog : public Dialog
{
    Q_OBJECT

public:
    using RunHook = std::function<int(WindowSwitcherDialog *)>;

    explicit WindowSwitcherDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    int exec() override;
    // Runs the dialog modally from the main window's constructor; when it is
    // not accepted, forceQuitApp() becomes true.
    int execFromContructor();
    // Whether the last start-up run ended without acceptance.
    static bool forceQuitApp();

    // Replaces the modal runs by the hook (an empty hook runs them again).
    static void setRunHook(RunHook hook);
    static RunHook runHook();
};
