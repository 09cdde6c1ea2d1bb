/*
 * Builds the list of tests by doubling a flag from the first to the last.
 */
#include "ServerTesterConfig.h"

namespace {

bool isFlag(int value)
{
    // A power of two has a single bit set: 8 & 7 is 0, while 6 & 5 is 4.
    return value > 0 && (value & (value - 1)) == 0;
}

} // namespace

ServerTesterConfig ServerTesterConfig::testInOrderUpTo(int firstFlag, int lastFlag)
{
    ServerTesterConfig config;
    if (!isFlag(firstFlag) || !isFlag(lastFlag) || firstFlag > lastFlag)
        return config;
    // Both are powers of two, so doubling reaches lastFlag exactly.
    for (int flag = firstFlag; flag <= lastFlag; flag *= 2) {
        config.mTests.append(flag);
        // Leaves before the doubling, which would overflow int after 1 << 30.
        if (flag == lastFlag)
            break;
    }
    return config;
}

void ServerTesterConfig::addCustomErrorMessage(int errorCode, const QString &text)
{
    mCustomErrorMessages.insert(errorCode, text);
}
