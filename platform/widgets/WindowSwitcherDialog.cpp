/*
 * Diverts modal runs to a replaceable hook and remembers whether a start-up run was refused. The
 * hook and the refusal flag are shared by all these dialogs, and execFromContructor() alone writes
 * the flag.
 */
#include "WindowSwitcherDialog.h"

namespace {

bool sForceQuitApp = false;

WindowSwitcherDialog::RunHook &windowSwitcherRunHook()
{
    static WindowSwitcherDialog::RunHook hook;
    return hook;
}

} // namespace

WindowSwitcherDialog::WindowSwitcherDialog(QWidget *parent, Qt::WindowFlags flags) : Dialog(parent, flags) {}

int WindowSwitcherDialog::exec()
{
    // A copy: the hook may replace itself while it runs.
    const RunHook hook = windowSwitcherRunHook();
    if (hook)
        return hook(this);
    return Dialog::exec();
}

int WindowSwitcherDialog::execFromContructor()
{
    const int result = exec();
    // Rewritten by each start-up run, so a later acceptance clears an earlier refusal.
    sForceQuitApp = result != QDialog::Accepted;
    return result;
}

bool WindowSwitcherDialog::forceQuitApp()
{
    return sForceQuitApp;
}

void WindowSwitcherDialog::setRunHook(RunHook hook)
{
    windowSwitcherRunHook() = std::move(hook);
}

WindowSwitcherDialog::RunHook WindowSwitcherDialog::runHook()
{
    return windowSwitcherRunHook();
}
