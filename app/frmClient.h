// The main window frmClient: the six fields, the totals, the three buttons, the menu and the
// TCP client, over the commands of commands/.
//
// How an event flows: each event of the window runs one procedure named after it, which runs
// the command of commands/ (cmdsearch_Click, cmdConnect_Click, cmdsend_Click,
// tcpClient_DataArrival). The commands act on the window only through ClientWindow, which this
// class implements on its widgets: the texts of the fields (PageField keeps the page byte for
// byte), the captions of the totals, the button states, the summary row, modal message boxes
// (MessageBox.h), sounds that hold the windows while they play (SoundModule.h) and the TCP
// client. The window adds only the About window and Exit (Menu_About_Click, Menu_Exit_Click).
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <cstdint>
#include <string>

#include "commands/ClientWindow.h"
#include "net/QtTcpClient.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace zrk {

class PageField;
class frmClient_About;
struct TwipsRect;

/// The main window. Its widgets carry the names of the controls (txtfile, cmdsearch, ...), it
/// is laid out in twips at a fixed size, and the fields it restores from the settings file are
/// in place before it is first shown. It destroys itself when the user closes it, and its TCP
/// client and any connection go with it.
class frmClient : public QMainWindow, public ClientWindow {
public:
    /// Creates the window, hidden, and runs Form_Load.
    frmClient();
    /// Destroys the About window with it while that is hidden; one on the screen stays.
    ~frmClient() override;

    std::string text(TextField field) const override;
    void setText(TextField field, std::string text) override;
    void setCaption(TotalLabel label, const std::string& caption) override;
    void setEnabled(CommandButton button, bool enabled) override;
    const std::string& sSummaryRow() const override { return m_sSummaryRow; }
    void setSummaryRow(std::string row) override;
    void showMessage(const std::string& text, const std::string& title, MessageIcon icon) override;
    void playSound(const std::string& path) override;
    TcpClient& tcpClient() override { return m_tcpClient; }

    /// "Search File" clicked: runs the Search command.
    void cmdsearch_Click();
    /// "Connect" clicked: runs the Connect command.
    void cmdConnect_Click();
    /// "Send Data" clicked: runs the Send command.
    void cmdsend_Click();
    /// Data from the server has arrived on the TCP client: runs its acknowledgement.
    void tcpClient_DataArrival(std::int32_t bytesTotal);
    /// About chosen: shows the About window, not modal, creating it when there is none.
    void Menu_About_Click();
    /// Exit chosen: closes the connection and ends the program at once, saving nothing.
    [[noreturn]] void Menu_Exit_Click();

private:
    /// The window created, before it is first shown: restores the saved fields.
    void Form_Load();

    /// Creates a control of the client area named `name` at `rect`.
    template <typename Control>
    Control* addControl(const char* name, const TwipsRect& rect);
    /// Creates a text field of the client area named `name` at `rect`, in the fields' font.
    template <typename Field>
    Field* addField(const char* name, const TwipsRect& rect);
    /// Creates a button of the client area named `name` with `caption` at `rect`.
    QPushButton* addButton(const char* name, const char* caption, const TwipsRect& rect);
    /// Creates a label of the client area named `name` with `caption` at `rect`.
    QLabel* addLabel(const char* name, const char* caption, const TwipsRect& rect);
    void createMenu();

    QLineEdit* lineField(TextField field) const;
    QLabel* totalLabel(TotalLabel label) const;
    QPushButton* button(CommandButton button) const;

    QWidget* m_clientArea;
    QLineEdit* txtfile;
    QPushButton* cmdsearch;
    QLineEdit* txtalias;
    QPushButton* cmdconnect;
    QLineEdit* txtip;
    QPushButton* cmdsend;
    PageField* txthtmlinfo;
    QLineEdit* txthtml1;
    QLineEdit* txtpwd;
    QLabel* lblK;
    QLabel* lblKills;
    QLabel* lblD;
    QLabel* lblDeaths;
    QLabel* lblS;
    QLabel* lblSuicides;
    QMenu* Menu_Menu;
    QAction* Menu_About;
    QAction* Menu_Exit;

    QtTcpClient m_tcpClient;
    std::string m_sSummaryRow;
    QPointer<frmClient_About> m_about;
};

/// Creates the main window, shows it and gives it to the caller; it destroys itself when the
/// user closes it. This is the start of zrk-client.
frmClient* OpenMainWindow();

}  // namespace zrk
