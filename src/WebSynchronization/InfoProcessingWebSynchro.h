#pragma once

#include <QMetaType>

// What the next publication job does: the generation type of the run (1
// preview, 2 FTP publication, 3 local publication). The flag is carried
// along for the caller.
struct InfoProcessingWebSynchro
{
    bool flag = false;
    qint32 generationType = 0;
};

Q_DECLARE_METATYPE(InfoProcessingWebSynchro)
