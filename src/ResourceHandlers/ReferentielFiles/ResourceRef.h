#pragma once

#include <QString>

class Project;
class RefResourceFileEntry;

// A light reference to a resource entry of a project, handed to components;
// owns nothing. Valid until the project's resource index changes.
class ResourceRef
{
public:
    ResourceRef() = default;
    ResourceRef(Project *project, RefResourceFileEntry *entry) : mProject(project), mEntry(entry) {}

    bool isNull() const { return !mProject || !mEntry; }
    Project *project() const { return mProject; }
    RefResourceFileEntry *entry() const { return mEntry; }
    // The stored copy; empty when null.
    QString localFilePath() const;
    // Where the user imported it from; empty when null.
    QString lastLocalFilePath() const;

private:
    Project *mProject = nullptr;
    RefResourceFileEntry *mEntry = nullptr;
};
