/*
 * Times a piece of work with two clocks started together: each mark restarts the step clock, while
 * the total clock runs until the destructor.
 */
#include "SpeedTestAnalyzer.h"

#include "LogRecord.h"

SpeedTestAnalyzer::SpeedTestAnalyzer(const QString &label) : mLabel(label)
{
    mTotal.start();
    mStep.start();
}

SpeedTestAnalyzer::~SpeedTestAnalyzer()
{
    LOG_RECORD(LogRecord::Trace) << mLabel << " total: " << mTotal.elapsed() << " ms";
}

SpeedTestAnalyzer &SpeedTestAnalyzer::operator<<(const QString &mark)
{
    LOG_RECORD(LogRecord::Trace) << mLabel << " " << mark << ": " << mStep.restart() << " ms";
    return *this;
}
