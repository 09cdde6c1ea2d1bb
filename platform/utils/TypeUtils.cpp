/*
 * Turns a mangled C++ type name into readable text, or returns it unchanged when it cannot be
 * demangled.
 */
#include "TypeUtils.h"

#include <cstdlib>
#include <cxxabi.h>

QString TypeUtils::demangle(const char *mangled)
{
    int status = 0;
    char *readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    const QString result = QString::fromLatin1(status == 0 && readable ? readable : mangled);
    std::free(readable);
    return result;
}
