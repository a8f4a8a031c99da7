// An in-memory window for the command tests that records what the commands do to it.
#include "tests/commands/JournalWindow.h"

#include <utility>

namespace zrk::testing {

namespace {

// Turns calls on the window into journal lines and then forwards them to InMemoryWindow, so a test
// can check both the order of actions and the resulting state. The scripted client writes into the
// same journal, which places its calls among the window's. The two name functions supply the words
// for fields and buttons.
const char* FieldName(TextField field) {
    switch (field) {
        case TextField::txtfile:
            return "txtfile";
        case TextField::txthtml1:
            return "txthtml1";
        case TextField::txtalias:
            return "txtalias";
        case TextField::txthtmlinfo:
            return "txthtmlinfo";
        case TextField::txtip:
            return "txtip";
        case TextField::txtpwd:
            return "txtpwd";
    }
    // Reached only by a value outside the listed enumerators; the function still returns a
    // printable string.
    return "?";
}

const char* ButtonName(CommandButton button) {
    switch (button) {
        case CommandButton::cmdsearch:
            return "cmdsearch";
        case CommandButton::cmdconnect:
            return "cmdconnect";
        case CommandButton::cmdsend:
            return "cmdsend";
    }
    return "?";
}

}  // namespace

void JournalWindow::setText(TextField field, std::string text) {
    // The entry is built first because the next line moves the text away.
    m_journal.push_back(std::string("setText ") + FieldName(field) + " " + text);
    InMemoryWindow::setText(field, std::move(text));
}

void JournalWindow::setEnabled(CommandButton button, bool enabled) {
    // Disabling cmdsend gives "disable cmdsend"; a call that changes nothing is written too.
    m_journal.push_back(std::string(enabled ? "enable " : "disable ") + ButtonName(button));
    InMemoryWindow::setEnabled(button, enabled);
}

void JournalWindow::showMessage(const std::string& text, const std::string& title,
                                MessageIcon icon) {
    // The title comes before the text, the reverse of the parameters, and the icon is left out.
    m_journal.push_back("message " + title + ": " + text);
    InMemoryWindow::showMessage(text, title, icon);
}

void JournalWindow::playSound(const std::string& path) {
    m_journal.push_back("sound " + path);
    InMemoryWindow::playSound(path);
}

}  // namespace zrk::testing
