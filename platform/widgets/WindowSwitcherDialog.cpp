#include "WindowSwitcherDialog.h"

namespace {
bool sForceQuitApp = false;
}

WindowSwitcherDialog::WindowSwitcherDialog(QWidget *parent, Qt::WindowFlags flags) : Dialog(parent, flags) {}

int WindowSwitcherDialog::execFromContructor()
{
    const int result = exec();
    sForceQuitApp = result != QDialog::Accepted;
    return result;
}

bool WindowSwitcherDialog::forceQuitApp()
{
    return sForceQuitApp;
}
