#pragma once

#include "LogSyncItem.h"

#include <QMap>

// The content of a change log's "logger.xml": the files written for each
// sync key.
class LogSyncDatas : public Serializable
{
    S_OBJECT(LogSyncDatas)
public:
    QMap<QString, LogSyncItem> &items() { return mItems; }
    const QMap<QString, LogSyncItem> &items() const { return mItems; }

    void sync() override;

private:
    QMap<QString, LogSyncItem> mItems;
};
