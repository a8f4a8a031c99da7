// The data-arrival event: whatever the server sends is acknowledged and thrown away.
#pragma once

#include <cstdint>

#include "commands/ClientWindow.h"

namespace zrk {

/// Takes all the data waiting on the window's TCP client, throws it away and shows
/// "Information Recieved". `bytesTotal`, the number of bytes that arrived, is not used.
void tcpClient_DataArrival(ClientWindow& window, std::int32_t bytesTotal);

}  // namespace zrk
