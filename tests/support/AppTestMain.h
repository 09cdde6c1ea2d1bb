#pragma once

#include "Registry/ClassRegistry.h"

#include <QApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QtTest>

// Pins what varies between machines before a test runs: test-mode standard
// paths, the C locale, the offscreen platform and the persistent classes.
inline void prepareTestEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale::c());
    QStandardPaths::setTestModeEnabled(true);
    registerPersistentClasses();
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
