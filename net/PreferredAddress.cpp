// The choice among the addresses of a host name: the one the client connects to.
#include "net/PreferredAddress.h"

#include <QAbstractSocket>

#include <algorithm>

namespace zrk {

QHostAddress PreferredAddress(const QList<QHostAddress>& addresses) {
    const auto ipv4 = std::find_if(addresses.begin(), addresses.end(), [](const QHostAddress& a) {
        return a.protocol() == QAbstractSocket::IPv4Protocol;
    });
    return ipv4 != addresses.end() ? *ipv4 : addresses.front();
}

}  // namespace zrk
