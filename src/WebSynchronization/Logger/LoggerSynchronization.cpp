#include "LoggerSynchronization.h"

#include "Project/Project.h"

LoggerSynchronization::LoggerSynchronization(Project *project, int mode)
    : QObject(project), mProject(project), mMode(mode)
{}

bool LoggerSynchronization::hasKey(const QString &key) const
{
    return !key.isEmpty() && mItems.contains(key);
}

bool LoggerSynchronization::setGeneratedFiles(const QString &key, const QStringList &files)
{
    mItems.insert(key, files);
    return true;
}

void LoggerSynchronization::clear()
{
    mKeysMet.clear();
    mItems.clear();
}
