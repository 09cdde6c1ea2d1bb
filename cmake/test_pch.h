// Headers of the test programs, precompiled once.
#include "app_pch.h"
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest/QTest>
