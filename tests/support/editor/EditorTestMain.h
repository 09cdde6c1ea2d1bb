#pragma once

#include "GeneralGui/EditorRegistry.h"
#include "Registry/ClassRegistry.h"
#include "WidgetTestMain.h"

// An editor test: the widget libraries' preparation, the persistent classes
// and the editor's makers and hooks, as main registers them.
inline void prepareEditorTestEnvironment()
{
    prepareWidgetTestEnvironment();
    registerPersistentClasses();
    registerEditorHooks();
}

#define EDITOR_TEST_MAIN(TestObject) APP_TEST_MAIN_WITH(prepareEditorTestEnvironment, TestObject)
