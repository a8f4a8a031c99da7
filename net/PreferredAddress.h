// The choice among the addresses of a host name: the one the client connects to.
#pragma once

#include <QHostAddress>
#include <QList>

namespace zrk {

/// The first IPv4 address of `addresses` when there is one, so that the connection and its
/// local address are IPv4; otherwise the first address. `addresses` must not be empty.
QHostAddress PreferredAddress(const QList<QHostAddress>& addresses);

}  // namespace zrk
