#pragma once

#include "Registry/ClassRegistry.h"
#include "TestMain.h"

// A model test: the platform's preparation and the persistent classes.
inline void prepareTestEnvironment()
{
    preparePlatformTestEnvironment();
    registerPersistentClasses();
}

#define APP_TEST_MAIN(TestObject) APP_TEST_MAIN_WITH(prepareTestEnvironment, TestObject)
