#pragma once

#include <QString>

// A record once emitted: what the log file and LogCapture receive.
struct LogEntry
{
    int type = 0;
    QString file;
    QString function;
    int line = 0;
    QString text;

    QString format() const;
};
