#pragma once

#include <QMetaType>
#include <QStringList>

class Project;

// The languages whose translations are to be made again, and how saving the
// project went. Travels by value between the dialog and the worker thread.
class InfoProcessingResetTr
{
public:
    // Not owned.
    Project *project = nullptr;
    QStringList langCodes;
    bool success = false;
    QString errorMessage;
};

Q_DECLARE_METATYPE(InfoProcessingResetTr)
