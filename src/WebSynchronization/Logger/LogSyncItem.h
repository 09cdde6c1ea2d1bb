#pragma once

#include "Serializable.h"

#include <QStringList>

// The files written for one sync key: paths relative to the generated
// site's folder, with "/".
class LogSyncItem : public Serializable
{
    S_OBJECT(LogSyncItem)
public:
    LogSyncItem() = default;
    explicit LogSyncItem(const QStringList &files) : mFiles(files) {}

    QStringList files() const { return mFiles; }

    void sync() override;

private:
    QStringList mFiles;
};
