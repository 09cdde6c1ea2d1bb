#pragma once

#include <QString>

#include <cstdio>
#include <iostream>
#include <string>

// The end of a test's second process that holds a lock another process then
// meets: prints "locked" once the lock is held (or "refused" and the reason)
// and keeps it until its standard input closes. The exit status: 0 once
// released, 1 when refused.
inline int keepLockUntilInputCloses(bool locked, const QString &error)
{
    if (!locked) {
        std::printf("refused %s\n", qPrintable(error));
        return 1;
    }
    std::printf("locked\n");
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}
