// The data-arrival event: whatever the server sends is acknowledged and thrown away.
#include "commands/DataArrivalCommand.h"

namespace zrk {

void tcpClient_DataArrival(ClientWindow& window, std::int32_t /*bytesTotal*/) {
    // Nothing depends on what the server says; the data is taken only to clear it.
    window.tcpClient().GetData();
    window.showMessage("Information Recieved", "Information Recieved By Server", MessageIcon::None);
}

}  // namespace zrk
