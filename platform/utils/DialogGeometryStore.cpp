/*
 * Holds the process-wide store as a plain pointer, null until setCurrent installs one.
 */
#include "DialogGeometryStore.h"

namespace {
DialogGeometryStore *sCurrentGeometryStore = nullptr;
}

DialogGeometryStore *DialogGeometryStore::current()
{
    return sCurrentGeometryStore;
}

void DialogGeometryStore::setCurrent(DialogGeometryStore *store)
{
    sCurrentGeometryStore = store;
}
