#pragma once

#include <QString>

class ComponentGenerationContext;
class Project;
class RefResourceFileEntry;

// Where a project file is published: a view over its referential entry
// (not owned) for the link, audio and video writers.
class ResourceFilePath
{
public:
    explicit ResourceFilePath(const RefResourceFileEntry *entry) : mEntry(entry) {}

    // The path relative to the site: the resource sub-folder followed by the
    // publication path.
    QString relativePath(const Project *project) const;
    // The address from the context's page: its root prefix followed by the
    // relative path, percent-encoded except ":/-{}, " (spaces and commas of
    // file names stay readable).
    QString url(const ComponentGenerationContext *context) const;

private:
    const RefResourceFileEntry *mEntry;
};
