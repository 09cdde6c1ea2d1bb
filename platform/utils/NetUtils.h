#pragma once

#include <QString>

// Network facts of this machine.
namespace NetUtils {

// The IPv4 address other machines of the local network reach this one at: the
// first address of a running, non-loopback interface, private addresses
// first; "127.0.0.1" when there is none.
QString mainIpAddress();

} // namespace NetUtils
