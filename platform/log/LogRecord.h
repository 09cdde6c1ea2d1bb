#pragma once

#include <QDebug>
#include <QString>

// One log record: built with its type and origin, values streamed into it,
// emitted when the statement ends.
//
//   LOG_RECORD(LogRecord::Failure) << "Cannot open" << path;
//
// Types: 1 progress trace, 2 failed operation, 4 broken invariant.
// Records go to the log file of the application's data folder; failures and
// broken invariants also go to stderr. LogCapture collects them in tests.
class LogRecord
{
public:
    enum Type { Trace = 1, Failure = 2, Invariant = 4 };

    LogRecord(int type, const char *file, const char *function, int line);
    ~LogRecord();
    LogRecord(const LogRecord &) = delete;
    LogRecord &operator=(const LogRecord &) = delete;

    template<class T> LogRecord &operator<<(const T &value)
    {
        mStream << value;
        return *this;
    }

private:
    int mType;
    const char *mFile;
    const char *mFunction;
    int mLine;
    QString mText;
    QDebug mStream;
};

#define LOG_RECORD(type) LogRecord((type), __FILE__, Q_FUNC_INFO, __LINE__)
