/*
 * Forwards each call to the target unless a left-out element is open, which a depth counter
 * tracks. A stack holds one flag per forwarded open element, its top being the direct parent.
 * Starts and ends must be paired, since endElement() pops the stack without testing it.
 */
#include "ConnectionPasswordFilter.h"

namespace {

bool isConnectionRecord(const QString &name)
{
    return name == QLatin1String("server_settings") || name == QLatin1String("smtp");
}

} // namespace

void ConnectionPasswordFilter::startElement(const QString &name)
{
    if (mLeftOutDepth > 0 || (!mOpenRecords.empty() && mOpenRecords.back() && name == QLatin1String("pwd"))) {
        ++mLeftOutDepth;
        mLeftOutAny = true;
        return;
    }
    mOpenRecords.push_back(isConnectionRecord(name));
    mTarget->startElement(name);
}

void ConnectionPasswordFilter::attribute(const QString &name, const QString &value)
{
    if (mLeftOutDepth == 0)
        mTarget->attribute(name, value);
}

void ConnectionPasswordFilter::characters(const QString &text)
{
    if (mLeftOutDepth == 0)
        mTarget->characters(text);
}

void ConnectionPasswordFilter::asciiCharacters(const char *text, int length)
{
    if (mLeftOutDepth == 0)
        mTarget->asciiCharacters(text, length);
}

void ConnectionPasswordFilter::endElement()
{
    // A "pwd" with one child counts up to 2, and its two ends bring it back to 0.
    if (mLeftOutDepth > 0) {
        --mLeftOutDepth;
        return;
    }
    mOpenRecords.pop_back();
    mTarget->endElement();
}
