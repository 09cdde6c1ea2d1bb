#pragma once

#include "GeneralGui/EditorRegistry.h"
#include "MessageBoxKalve.h"
#include "Registry/ClassRegistry.h"
#include "UserApplicationSettings.h"
#include "WindowSwitcherDialog.h"
#include "WorkingProjectFolderHelper.h"

#include <QApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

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

// Pins what varies between machines before a test runs: test-mode standard
// paths, the C locale, the offscreen platform and the persistent classes;
// message boxes and the project manager never wait for a user; the user
// settings and the default working folder lie in a temporary folder of the
// test run.
inline void prepareTestEnvironment()
{
    MessageBoxKalve::setAnswerHook(answerUnexpectedMessageBox);
    WindowSwitcherDialog::setRunHook(closeWindowSwitcherDialog);
    static QTemporaryDir userFolder;
    UserApplicationSettings::setSettingsFolder(userFolder.filePath(QStringLiteral("config")));
    WorkingProjectFolderHelper::setDefaultFolder(userFolder.filePath(QStringLiteral("Documents/Projects/")));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale::c());
    QStandardPaths::setTestModeEnabled(true);
    registerPersistentClasses();
    registerEditorHooks();
}

#define APP_TEST_MAIN(TestObject)                                                                            \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        prepareTestEnvironment();                                                                            \
        QApplication app(argc, argv);                                                                        \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                             \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
