#pragma once

#include "MessageBoxKalve.h"
#include "TestMain.h"
#include "WindowSwitcherDialog.h"
#include "WorkingProjectFolderHelper.h"

// A message box that a test did not script (ScriptedMessageBoxes) is not
// shown, so it cannot block the test: it is reported and answered with its
// default button (No for questions, OK for warnings).
inline QMessageBox::StandardButton answerUnexpectedMessageBox(const MessageBoxKalve::Request &request)
{
    qWarning("Unexpected message box: %s", qUtf8Printable(request.text));
    if (request.defaultButton != QMessageBox::NoButton)
        return request.defaultButton;
    return request.kind == MessageBoxKalve::Question ? QMessageBox::No : QMessageBox::Ok;
}

// The project manager that a test did not run itself (ScriptedWindowSwitcher),
// such as the one a main window shows while it is built, is closed at once
// without opening a project.
inline int closeWindowSwitcherDialog(WindowSwitcherDialog *dialog)
{
    dialog->reject();
    return dialog->result();
}

// A test of the widget libraries: the platform's preparation; message boxes
// and the project manager never wait for a user; the default working folder
// lies in the test run's temporary folder.
inline void prepareWidgetTestEnvironment()
{
    preparePlatformTestEnvironment();
    MessageBoxKalve::setAnswerHook(answerUnexpectedMessageBox);
    WindowSwitcherDialog::setRunHook(closeWindowSwitcherDialog);
    WorkingProjectFolderHelper::setDefaultFolder(
        testUserFolder().filePath(QStringLiteral("Documents/Projects/")));
}

#define WIDGET_TEST_MAIN(TestObject) APP_TEST_MAIN_WITH(prepareWidgetTestEnvironment, TestObject)
