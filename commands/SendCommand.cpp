// The Send command: the submission of password, alias, summary row and page to the server.
#include "commands/SendCommand.h"

#include <string>

#include "text/NumberText.h"

namespace zrk {

namespace {

/// The comment that goes in front of the page, naming the machine the page was sent from.
std::string OriginComment(const TcpClient& client) {
    return "<!---------- Recived from IP: " + client.LocalIP() +
           " with Hostname: " + client.LocalHostName() + " ---------->";
}

/// The seven writes of the submission; the page goes out as the field holds it once the origin
/// comment is in front.
void SendSubmission(ClientWindow& window, TcpClient& client) {
    client.SendData(window.text(TextField::txtpwd));
    client.SendData(kSeparator);
    client.SendData(window.text(TextField::txtalias));
    client.SendData(kSeparator);
    client.SendData(window.sSummaryRow());
    client.SendData(kSeparator);
    window.setText(TextField::txthtmlinfo,
                   OriginComment(client) + window.text(TextField::txthtmlinfo));
    client.SendData(window.text(TextField::txthtmlinfo));
    window.setEnabled(CommandButton::cmdsend, false);
}

/// Gives up a connection that is still being made or has failed, so that the user can correct
/// the address and connect again.
void GiveUpConnection(ClientWindow& window, TcpClient& client, const std::string& text,
                      const std::string& title) {
    window.showMessage(text, title, MessageIcon::None);
    window.setEnabled(CommandButton::cmdconnect, true);
    window.setEnabled(CommandButton::cmdsend, true);
    client.Close();
}

/// Shows the state of a connection that is not open. The state may move on meanwhile: the
/// message shows a second reading, and a third, taken once the message is closed, decides
/// whether the connection is given up.
void ReportNotReady(ClientWindow& window, TcpClient& client) {
    window.showMessage("WinSock is not ready to send data. State = " + IntText(client.State()),
                       "WinSock not ready", MessageIcon::None);
    const int state = client.State();
    if (state == kStateConnecting) {
        GiveUpConnection(window, client, "WinSock cannot connect, please try again.",
                         "WinSock could not connect");
    } else if (state == kStateError) {
        GiveUpConnection(window, client,
                         "WinSock encountered an error. Please re-connect to server",
                         "WinSock Error");
    }
}

}  // namespace

SendOutcome cmdsend_Click(ClientWindow& window) {
    TcpClient& client = window.tcpClient();
    if (client.State() == kStateConnected) {
        SendSubmission(window, client);
        return SendOutcome::Sent;
    }
    ReportNotReady(window, client);
    return SendOutcome::NotSent;
}

}  // namespace zrk
