#pragma once

#include "PersistentMemoryPasswordStore.h"
#include "TestDeadlines.h"
#include "UserApplicationSettings.h"

#include <QApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The main of every test, with the preparation of the layer it links
// (add_app_test LINK): the platform libraries (PLATFORM_TEST_MAIN, here), the
// model (APP_TEST_MAIN, AppTestMain.h), the widget libraries
// (WIDGET_TEST_MAIN, widgets/WidgetTestMain.h) or the editor
// (EDITOR_TEST_MAIN, editor/EditorTestMain.h).
#define APP_TEST_MAIN_WITH(prepareEnvironment, TestObject)                                                   \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        prepareEnvironment();                                                                                \
        QApplication app(argc, argv);                                                                        \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                             \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }

// The folder of the test run's user files, removed when the test ends.
inline const QTemporaryDir &testUserFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// Pins what varies between machines before a test runs: test-mode standard
// paths, the C locale and the offscreen platform; the user settings lie in a
// temporary folder of the test run; passwords stay in memory, never in the
// machine's key store (a store answering as a working key store does). A
// test function has the suite's time (TestDeadlines.h) however the program
// is started, unless its environment names another.
inline void preparePlatformTestEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(TEST_FUNCTION_MS));
    static PersistentMemoryPasswordStore passwords;
    PasswordStore::setCurrent(&passwords);
    UserApplicationSettings::setSettingsFolder(testUserFolder().filePath(QStringLiteral("config")));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale::c());
    QStandardPaths::setTestModeEnabled(true);
}

#define PLATFORM_TEST_MAIN(TestObject) APP_TEST_MAIN_WITH(preparePlatformTestEnvironment, TestObject)
