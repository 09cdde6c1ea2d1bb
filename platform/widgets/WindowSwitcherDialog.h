#pragma once

#include "Dialog.h"

// A dialog that takes the user away from the main window (the project
// manager). Run at start-up while the main window is still being built
// (execFromContructor), its refusal means that the application must quit.
class WindowSwitcherDialog : public Dialog
{
    Q_OBJECT

public:
    explicit WindowSwitcherDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Runs the dialog modally from the main window's constructor; when it is
    // not accepted, forceQuitApp() becomes true.
    int execFromContructor();
    // Whether the last start-up run ended without acceptance.
    static bool forceQuitApp();
};
