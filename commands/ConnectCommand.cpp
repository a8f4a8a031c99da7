// The Connect command: starts the connection to the statistics server.
#include "commands/ConnectCommand.h"

#include "commands/PlaySoundWhenPresent.h"

namespace zrk {

void cmdConnect_Click(ClientWindow& window, const ConnectOptions& options) {
    PlaySoundWhenPresent(window, kConnectSoundFile);
    TcpClient& client = window.tcpClient();
    client.setRemoteHost(window.text(TextField::txtip));
    client.setRemotePort(options.port);
    client.Connect();
    window.setEnabled(CommandButton::cmdconnect, false);
}

}  // namespace zrk
