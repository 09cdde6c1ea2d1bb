#pragma once

#include "Serializable.h"

#include <QDateTime>

// The version of the program that last wrote the project, and when the
// project was created and last written. Writing stamps the current version
// and time into the file, the object keeping what it holds. A project that
// has no creation time takes the time it was made or read.
class ProjectUsageInformation : public Serializable
{
    S_OBJECT(ProjectUsageInformation)
public:
    ProjectUsageInformation();

    QString version() const { return mVersion; }
    QDateTime creation() const { return mCreation; }
    QDateTime modification() const { return mModification; }

    void sync() override;

private:
    QString mVersion;
    QDateTime mCreation;
    QDateTime mModification;
};
