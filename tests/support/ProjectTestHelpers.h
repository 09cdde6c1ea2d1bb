#pragma once

#include "DatasMultiPart/PageData.h"
#include "DatasMultiPart/PageTemplateData.h"
#include "Project/BasePage.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

// The folder path of a temporary project folder, ending with "/".
inline QString projectFolder(const QTemporaryDir &dir)
{
    return dir.path() + QLatin1Char('/');
}

// A project of the folder, locked and loaded; null (and a test failure
// message) when it cannot be.
inline std::unique_ptr<Project> loadProject(const QString &folder, QString *error = nullptr)
{
    auto project = std::make_unique<Project>(nullptr, folder);
    QString reason;
    if (!project->lockFolder(&reason) || !project->load(&reason)) {
        if (error)
            *error = reason;
        else
            qWarning("cannot load %s: %s", qUtf8Printable(folder), qUtf8Printable(reason));
        return nullptr;
    }
    return project;
}

// Writes a page document with the label into the project's "pages/"
// folder; its uid.
inline QString writePageFile(const QString &folder, const QString &label)
{
    PageData page;
    page.setLabel(label);
    QDir().mkpath(folder + QStringLiteral("pages"));
    page.write(folder + QStringLiteral("pages/") + page.getUID() + QStringLiteral(".xml"));
    return page.getUID();
}

inline bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

inline QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files under the folder (hidden ones included) whose content holds the
// text, relative to it.
inline QStringList filesHolding(const QString &folder, const QByteArray &text)
{
    QStringList found;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (fileContent(path).contains(text))
            found << QDir(folder).relativeFilePath(path);
    }
    return found;
}

// The labels of the pages (or templates), in uid order.
template<class T> QStringList labelsOf(const QList<T *> &pages)
{
    QStringList labels;
    for (const T *page : pages)
        labels << page->pageData()->label();
    return labels;
}

// Points the user's home folder (and so the test-mode standard folders, the
// sync root among them) at a temporary folder while it lives.
class ScopedHome
{
public:
    ScopedHome() : mFormer(qgetenv("HOME")) { qputenv("HOME", mDir.path().toUtf8()); }
    ~ScopedHome() { qputenv("HOME", mFormer); }
    ScopedHome(const ScopedHome &) = delete;
    ScopedHome &operator=(const ScopedHome &) = delete;

    QString path() const { return mDir.path(); }

private:
    QTemporaryDir mDir;
    QByteArray mFormer;
};
