#pragma once

#include "Serializable.h"

#include <QDateTime>

// The version of the program that last wrote the project, and when the
// project was created and last written. Writing stamps the current version
// and time (and the creation time when it has none).
class ProjectUsageInformation : public Serializable
{
    S_OBJECT(ProjectUsageInformation)
public:
    QString version() const { return mVersion; }
    QDateTime creation() const { return mCreation; }
    QDateTime modification() const { return mModification; }

    void sync() override;

private:
    QString mVersion;
    QDateTime mCreation;
    QDateTime mModification;
};
