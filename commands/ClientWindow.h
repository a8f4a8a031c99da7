// The operations the main window offers to the commands.
//
// The commands act on the window only through this interface: the Qt window implements it on
// its widgets and its TCP client, and the tests and zrk-stats use InMemoryWindow. Nothing here
// depends on Qt.
#pragma once

#include <string>

#include "net/TcpClient.h"

namespace zrk {

/// The six text fields of the main window.
enum class TextField { txtfile, txthtml1, txtalias, txthtmlinfo, txtip, txtpwd };
/// The three labels that show the totals of the last search.
enum class TotalLabel { lblKills, lblDeaths, lblSuicides };
/// The three command buttons.
enum class CommandButton { cmdsearch, cmdconnect, cmdsend };
/// The icon of a message box: none, or the error (stop) icon.
enum class MessageIcon { None, Stop };

class ClientWindow {
public:
    virtual ~ClientWindow() = default;

    virtual std::string text(TextField field) const = 0;
    /// Sets the text of `field`; taken by value so that a page of several megabytes can be
    /// moved in rather than copied.
    virtual void setText(TextField field, std::string text) = 0;

    virtual void setCaption(TotalLabel label, const std::string& caption) = 0;

    virtual void setEnabled(CommandButton button, bool enabled) = 0;

    /// The summary row: empty when the window is created, built by each search.
    virtual const std::string& sSummaryRow() const = 0;
    virtual void setSummaryRow(std::string row) = 0;

    /// Shows a modal message box with an OK button; returns when the user has closed it.
    virtual void showMessage(const std::string& text, const std::string& title,
                             MessageIcon icon) = 0;

    /// Plays the sound file at the absolute path `path` and returns when it has finished.
    virtual void playSound(const std::string& path) = 0;

    /// The window's TCP client `tcpClient`, through which the submission goes.
    virtual TcpClient& tcpClient() = 0;
};

}  // namespace zrk
