/*
 * Copies the process's arguments, appends one switch and builds a null-terminated pointer array
 * over the copies.
 */
#include "StartupArguments.h"

StartupArguments::StartupArguments(int argc, char *argv[])
{
    for (int i = 0; i < argc; ++i)
        mArguments.append(QByteArray(argv[i]));
    mArguments.append(QByteArrayLiteral("--disable-web-security"));
    // The loop takes references because data() must point into the stored copies, not into
    // temporaries.
    for (QByteArray &argument : mArguments)
        mVector.append(argument.data());
    mVector.append(nullptr);
    mCount = mArguments.size();
}
