// An in-memory window for the command tests that records what the commands do to it.
#pragma once

#include <string>

#include "commands/InMemoryWindow.h"
#include "tests/commands/ScriptedTcpClient.h"

namespace zrk::testing {

/// An InMemoryWindow on a scripted client that also writes into the client's journal:
/// "enable BUTTON", "disable BUTTON", "setText FIELD TEXT", "message TITLE: TEXT" and
/// "sound PATH", beside the client's own calls.
class JournalWindow : public InMemoryWindow {
public:
    JournalWindow(ScriptedTcpClient& client, Journal& journal)
        : InMemoryWindow(client), m_journal(journal) {}

    void setText(TextField field, std::string text) override;
    void setEnabled(CommandButton button, bool enabled) override;
    void showMessage(const std::string& text, const std::string& title, MessageIcon icon) override;
    void playSound(const std::string& path) override;

private:
    Journal& m_journal;
};

}  // namespace zrk::testing
