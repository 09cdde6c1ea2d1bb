/*
 * Links the scopes of each thread into a chain through mOuter, so they must be destroyed in
 * reverse order on the thread that made them.
 */
#include "SReadWarnings.h"

#include "LogRecord.h"

namespace {

thread_local SReadWarnings *innermost = nullptr;

} // namespace

SReadWarnings::SReadWarnings() : mOuter(innermost)
{
    innermost = this;
}

SReadWarnings::~SReadWarnings()
{
    innermost = mOuter;
}

void SReadWarnings::report(const QString &warning)
{
    LOG_RECORD(LogRecord::Failure) << warning;
    if (innermost && !innermost->mWarnings.contains(warning))
        innermost->mWarnings.append(warning);
}
