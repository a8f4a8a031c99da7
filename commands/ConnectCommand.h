// The Connect command: starts the connection to the statistics server.
#pragma once

#include "commands/ClientWindow.h"

namespace zrk {

/// The TCP port of the statistics server.
inline constexpr int kServerPort = 3412;
/// The sound played when Connect is pressed, when it is in the working folder.
inline constexpr const char* kConnectSoundFile = "ZRK.Connect.wav";

/// How a Connect runs apart from the window it acts on.
struct ConnectOptions {
    /// The server's port; the tests and zrk-stats --port pick another.
    int port = kServerPort;
};

/// Plays the connect sound when present, points the window's TCP client at the address in
/// txtip as typed and at the port, starts the connection and disables "Connect". The state is
/// not looked at: a failure shows only at the next Send Data.
void cmdConnect_Click(ClientWindow& window, const ConnectOptions& options = {});

}  // namespace zrk
