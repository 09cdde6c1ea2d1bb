#pragma once

#include <QMetaType>

// Options of the loading of a project: when forceTypeLayout is set, the
// loaded project takes typeLayout as its page-layout mode (a new project
// created in a chosen mode). A default record changes nothing.
struct InfoProcessingProjectInit
{
    bool forceTypeLayout = false;
    qint32 typeLayout = 0;
};

Q_DECLARE_METATYPE(InfoProcessingProjectInit)
