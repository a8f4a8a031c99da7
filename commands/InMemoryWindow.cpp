// A main window held in memory: the window of the tests and of zrk-stats.
#include "commands/InMemoryWindow.h"

#include <cstdint>
#include <utility>

#include "commands/DataArrivalCommand.h"
#include "commands/InitialContents.h"
#include "commands/OfflineTcpClient.h"

namespace zrk {

InMemoryWindow::InMemoryWindow() : InMemoryWindow(std::make_unique<OfflineTcpClient>(), nullptr) {}

InMemoryWindow::InMemoryWindow(TcpClient& client) : InMemoryWindow(nullptr, &client) {}

// Exactly one argument is non-null, as both public constructors ensure; with two nulls the body
// would dereference a null m_client. The header declares m_ownClient before m_client, so the
// moved-in client is already in place when get() reads it.
InMemoryWindow::InMemoryWindow(std::unique_ptr<TcpClient> ownClient, TcpClient* client)
    : m_ownClient(std::move(ownClient)),
      m_client(client != nullptr ? client : m_ownClient.get()),
      m_fields{
          {TextField::txtfile, std::string(kInitialLogPath)},
          {TextField::txthtml1, std::string(kInitialTemplatePath)},
          {TextField::txtalias, std::string(kInitialAlias)},
          {TextField::txthtmlinfo, std::string(kInitialPageText)},
          {TextField::txtip, std::string(kInitialAddress)},
          {TextField::txtpwd, std::string(kInitialPassword)},
      },
      m_captions{
          {TotalLabel::lblKills, ""},
          {TotalLabel::lblDeaths, ""},
          {TotalLabel::lblSuicides, ""},
      },
      m_enabled{
          {CommandButton::cmdsearch, true},
          {CommandButton::cmdconnect, true},
          {CommandButton::cmdsend, true},
      } {
    // The handler captures this window's address, which stays valid because the class cannot be
    // copied and the destructor unbinds the handler.
    m_client->setDataArrivalHandler(
        [this](std::int32_t bytesTotal) { tcpClient_DataArrival(*this, bytesTotal); });
}

InMemoryWindow::~InMemoryWindow() {
    // Members are destroyed after this body, so a client owned by the window is still alive here.
    m_client->setDataArrivalHandler({});
}

std::string InMemoryWindow::text(TextField field) const {
    // The constructor enters every TextField, so at() finds each one; an enumerator added without
    // an entry there would throw std::out_of_range.
    return m_fields.at(field);
}

void InMemoryWindow::setText(TextField field, std::string text) {
    m_fields.at(field) = std::move(text);
}

void InMemoryWindow::setCaption(TotalLabel label, const std::string& caption) {
    m_captions.at(label) = caption;
}

void InMemoryWindow::setEnabled(CommandButton button, bool enabled) {
    m_enabled.at(button) = enabled;
}

void InMemoryWindow::showMessage(const std::string& text, const std::string& title,
                                 MessageIcon icon) {
    ShownMessage message{text, title, icon};
    // The sink runs inside the call that shows the message, for arriving data within the client's
    // own callback. Messages kept before the sink was set stay in m_messages and are not passed to
    // it.
    if (m_messageSink) {
        m_messageSink(message);
        return;
    }
    m_messages.push_back(std::move(message));
}

void InMemoryWindow::playSound(const std::string& path) {
    m_sounds.push_back(path);
}

const std::string& InMemoryWindow::caption(TotalLabel label) const {
    return m_captions.at(label);
}

bool InMemoryWindow::isEnabled(CommandButton button) const {
    return m_enabled.at(button);
}

}  // namespace zrk
