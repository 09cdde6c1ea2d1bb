#pragma once

#include <QRegularExpression>
#include <QString>

// Network facts of this machine, and the form of network addresses.
namespace NetUtils {

// The IPv4 address other machines of the local network reach this one at: the
// first address of a running, non-loopback interface, private addresses
// first; "127.0.0.1" when there is none.
QString mainIpAddress();

// Whether the text is a valid e-mail address as an HTML e-mail input
// accepts it: a local part of letters, digits and .!#$%&'*+/=?^_`{|}~-, an
// "@", then dot-separated labels of letters, digits and inner hyphens, 63
// characters at most each. Nothing around the address is trimmed.
bool checkEmailAdress(const QString &text);

// Matches a whole list of such addresses separated by ";", each address
// allowed blanks around it: a form's recipients.
const QRegularExpression &emailAddressMultiRx();

} // namespace NetUtils
