// The main window frmClient: the six fields, the totals, the three buttons, the menu and the
// TCP client, over the commands of commands/.
#include "app/frmClient.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <cstdlib>
#include <utility>

#include "app/MessageBox.h"
#include "app/OneLineField.h"
#include "app/PageField.h"
#include "app/PathField.h"
#include "app/SoundModule.h"
#include "app/Twips.h"
#include "app/WindowLook.h"
#include "app/frmClient_About.h"
#include "commands/ConnectCommand.h"
#include "commands/DataArrivalCommand.h"
#include "commands/InitialContents.h"
#include "commands/SearchCommand.h"
#include "commands/SendCommand.h"
#include "commands/Settings.h"

namespace zrk {

namespace {

// Builds the main window and gives the command functions something to work on. Clicks and arriving
// data reach small handlers that pass the window itself to the command of the same name; the
// window's accessors for texts, captions, buttons, messages and sounds turn their arguments into
// calls on the widgets. Strings are UTF-8 on the command side and QString on the widget side,
// converted at this border. The constructor creates the widgets, fills and connects them, and
// loads the settings last.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToUtf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace

frmClient::frmClient() {
    setObjectName(QStringLiteral("frmClient"));
    setWindowTitle(QStringLiteral("ZRK Zazi Ravoravade Virore"));
    SetFixedBorder(*this);
    // Closing the window deletes it, so it must be created with new, as OpenMainWindow does, and
    // not on the stack.
    setAttribute(Qt::WA_DeleteOnClose);

    // The client area below the menu bar, in whose font the labels show.
    m_clientArea = new QWidget(this);
    m_clientArea->setObjectName(QStringLiteral("clientArea"));
    m_clientArea->setFont(WindowFont());
    // At 96 dots per inch this is 312 by 413 pixels (4680 / 15 and 6195 / 15).
    m_clientArea->setFixedSize(ToPixels(4680, 6195, *this));
    setCentralWidget(m_clientArea);
    // The layout keeps the window at its size hint, so the fixed client area and the menu bar
    // together decide the size and the user cannot drag it larger.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Created in the focus order, which the tab order below states once more.
    txtfile = addField<PathField>("txtfile", {120, 120, 3135, 375});
    cmdsearch = addButton("cmdsearch", "Search File", {3360, 120, 1215, 495});
    txtalias = addField<OneLineField>("txtalias", {120, 1320, 3135, 375});
    cmdconnect = addButton("cmdconnect", "Connect", {3360, 3360, 1215, 495});
    txtip = addField<OneLineField>("txtip", {120, 3360, 3135, 375});
    cmdsend = addButton("cmdsend", "Send Data", {3360, 3960, 1215, 495});
    txthtmlinfo = addField<PageField>("txthtmlinfo", {120, 4680, 4455, 1365});
    // Replaces the font that addField has just set, and does so while the field is still empty, so
    // no text has to be laid out twice.
    txthtmlinfo->setFont(PageFont());
    txthtml1 = addField<PathField>("txthtml1", {120, 720, 3135, 375});
    txtpwd = addField<OneLineField>("txtpwd", {120, 3960, 3135, 375});
    lblK = addLabel("lblK", "Kills:", {120, 1920, 615, 255});
    lblKills = addLabel("lblKills", "", {720, 1920, 3735, 255});
    lblD = addLabel("lblD", "Deaths:", {120, 2400, 975, 255});
    lblDeaths = addLabel("lblDeaths", "", {1080, 2400, 3375, 255});
    lblS = addLabel("lblS", "Suicides:", {120, 2880, 1095, 255});
    lblSuicides = addLabel("lblSuicides", "", {1320, 2880, 3135, 255});

    QWidget* const focusOrder[] = {txtfile, cmdsearch,   txtalias, cmdconnect, txtip,
                                   cmdsend, txthtmlinfo, txthtml1, txtpwd};
    // Each call places its second widget behind its first, so the pairs must run from front to
    // back; nine widgets make eight pairs.
    for (std::size_t i = 0; i + 1 < std::size(focusOrder); ++i) {
        setTabOrder(focusOrder[i], focusOrder[i + 1]);
    }

    // The initial contents go in before Form_Load, so that whatever the settings put into a field
    // comes after them and stays.
    txtfile->setText(FromUtf8(kInitialLogPath));
    txthtml1->setText(FromUtf8(kInitialTemplatePath));
    txtalias->setText(FromUtf8(kInitialAlias));
    txtip->setText(FromUtf8(kInitialAddress));
    txtpwd->setText(FromUtf8(kInitialPassword));
    // Changes only what is displayed: text() still returns the password as typed.
    txtpwd->setEchoMode(QLineEdit::Password);
    txthtmlinfo->setPage(kInitialPageText);
    txtfile->setFocus();

    createMenu();

    connect(cmdsearch, &QPushButton::clicked, this, [this] { cmdsearch_Click(); });
    connect(cmdconnect, &QPushButton::clicked, this, [this] { cmdConnect_Click(); });
    connect(cmdsend, &QPushButton::clicked, this, [this] { cmdsend_Click(); });
    // Unlike the connections above, which end with their context object, this handler holds a bare
    // pointer to the window and must not be called after the window is gone.
    m_tcpClient.setDataArrivalHandler(
        [this](std::int32_t bytesTotal) { tcpClient_DataArrival(bytesTotal); });

    // Has to stay last: LoadSettings receives the window, and its accessors dereference the
    // control pointers assigned above.
    Form_Load();
}

frmClient::~frmClient() {
    // A hidden About window could no longer be reached by the user once this window is gone, so it
    // is deleted here; a visible one is left alone.
    if (m_about && !m_about->isVisible()) {
        delete m_about;
    }
}

// The client area becomes the parent, so it owns the control and the rectangle counts from its
// top-left corner. At 96 dots per inch {3360, 120, 1215, 495} becomes x 224, y 8, 81 wide and 33
// high.
template <typename Control>
Control* frmClient::addControl(const char* name, const TwipsRect& rect) {
    auto* control = new Control(m_clientArea);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(ToPixels(rect, *this));
    return control;
}

template <typename Field>
Field* frmClient::addField(const char* name, const TwipsRect& rect) {
    auto* field = addControl<Field>(name, rect);
    field->setFont(ControlFont());
    return field;
}

QPushButton* frmClient::addButton(const char* name, const char* caption, const TwipsRect& rect) {
    auto* control = addControl<QPushButton>(name, rect);
    control->setText(QString::fromLatin1(caption));
    control->setFont(ControlFont());
    // No button answers Enter or Escape for the window.
    control->setAutoDefault(false);
    control->setDefault(false);
    return control;
}

QLabel* frmClient::addLabel(const char* name, const char* caption, const TwipsRect& rect) {
    auto* control = addControl<QLabel>(name, rect);
    // QLabel would otherwise guess the format from the text; this way a caption set later that
    // looks like markup shows literally.
    control->setTextFormat(Qt::PlainText);
    control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    control->setText(QString::fromLatin1(caption));
    return control;
}

void frmClient::createMenu() {
    Menu_Menu = menuBar()->addMenu(QStringLiteral("Menu"));
    Menu_Menu->setObjectName(QStringLiteral("Menu_Menu"));
    Menu_About = Menu_Menu->addAction(QStringLiteral("About"));
    Menu_About->setObjectName(QStringLiteral("Menu_About"));
    Menu_Exit = Menu_Menu->addAction(QStringLiteral("Exit"));
    Menu_Exit->setObjectName(QStringLiteral("Menu_Exit"));
    connect(Menu_About, &QAction::triggered, this, [this] { Menu_About_Click(); });
    connect(Menu_Exit, &QAction::triggered, this, [this] { Menu_Exit_Click(); });
}

void frmClient::Form_Load() {
    LoadSettings(*this);
}

std::string frmClient::text(TextField field) const {
    // The page field is no QLineEdit and has to rebuild its line breaks, so it is handled before
    // lineField is asked.
    if (field == TextField::txthtmlinfo) {
        return txthtmlinfo->page();
    }
    return ToUtf8(lineField(field)->text());
}

void frmClient::setText(TextField field, std::string text) {
    if (field == TextField::txthtmlinfo) {
        txthtmlinfo->setPage(text);
        return;
    }
    lineField(field)->setText(FromUtf8(text));
}

void frmClient::setCaption(TotalLabel label, const std::string& caption) {
    totalLabel(label)->setText(FromUtf8(caption));
}

void frmClient::setEnabled(CommandButton which, bool enabled) {
    button(which)->setEnabled(enabled);
}

void frmClient::setSummaryRow(std::string row) {
    m_sSummaryRow = std::move(row);
}

void frmClient::showMessage(const std::string& text, const std::string& title, MessageIcon icon) {
    ShowMessageBox(this, FromUtf8(text), FromUtf8(title), icon);
}

// Blocks until the sound has ended, with input to the windows thrown away meanwhile; without the
// sound module it returns at once.
void frmClient::playSound(const std::string& path) {
    PlaySoundThroughModule(FromUtf8(path));
}

void frmClient::cmdsearch_Click() {
    // The qualifier is needed: inside the class the bare name finds this member, which takes no
    // argument and hides the free function. The same holds for the three handlers that follow.
    zrk::cmdsearch_Click(*this);
}

void frmClient::cmdConnect_Click() {
    zrk::cmdConnect_Click(*this);
}

void frmClient::cmdsend_Click() {
    zrk::cmdsend_Click(*this);
}

void frmClient::tcpClient_DataArrival(std::int32_t bytesTotal) {
    zrk::tcpClient_DataArrival(*this, bytesTotal);
}

void frmClient::Menu_About_Click() {
    if (!m_about) {
        m_about = new frmClient_About(this);
    }
    // The window may already be open behind others, where show() alone changes nothing; raising
    // and activating brings it to the front.
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

void frmClient::Menu_Exit_Click() {
    // Closed by hand because _Exit runs no destructors, so nothing after this point would do it.
    m_tcpClient.Close();
    // Ends the process here rather than leaving the event loop: the loop would still deliver
    // the events already queued (a click, data from the server), and each could run a command.
    // The windows go with the process.
    std::_Exit(EXIT_SUCCESS);
}

// Gives the line edit behind `field`. The page field has none, so text and setText sort it out
// beforehand; a value without a case ends at txtfile, which means a new enumerator needs its own
// case or it would read and overwrite the log path.
QLineEdit* frmClient::lineField(TextField field) const {
    switch (field) {
        case TextField::txtfile:
            return txtfile;
        case TextField::txthtml1:
            return txthtml1;
        case TextField::txtalias:
            return txtalias;
        case TextField::txtip:
            return txtip;
        case TextField::txtpwd:
            return txtpwd;
        case TextField::txthtmlinfo:
            break;
    }
    return txtfile;
}

QLabel* frmClient::totalLabel(TotalLabel label) const {
    switch (label) {
        case TotalLabel::lblKills:
            return lblKills;
        case TotalLabel::lblDeaths:
            return lblDeaths;
        case TotalLabel::lblSuicides:
            return lblSuicides;
    }
    // Reached only by a value outside the cases above; it keeps the result non-null for
    // setCaption, which dereferences it unchecked.
    return lblKills;
}

QPushButton* frmClient::button(CommandButton which) const {
    switch (which) {
        case CommandButton::cmdsearch:
            return cmdsearch;
        case CommandButton::cmdconnect:
            return cmdconnect;
        case CommandButton::cmdsend:
            return cmdsend;
    }
    return cmdsearch;
}

// The caller gets a pointer it does not own: the window deletes itself when closed, so the pointer
// must not be deleted or used after that.
frmClient* OpenMainWindow() {
    auto* window = new frmClient;
    window->show();
    return window;
}

}  // namespace zrk
