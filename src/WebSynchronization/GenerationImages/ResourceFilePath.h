#pragma once

#include <QString>

class ComponentGenerationContext;
class Project;
class RefResourceFileEntry;
class WebResourceSource;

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
    // file names stay readable in links and their download names).
    QString url(const ComponentGenerationContext *context) const;
    // The address of the source's file from the context's page for the src
    // of an audio or video element, percent-encoded except ":/-{}"; empty
    // when the file is not in the project.
    static QString mediaSourceUrl(const ComponentGenerationContext *context, const WebResourceSource &source);

private:
    QString encodedAddress(const ComponentGenerationContext *context, const QByteArray &kept) const;

    const RefResourceFileEntry *mEntry;
};
