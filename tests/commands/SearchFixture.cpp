// A working folder prepared for a search, and the texts a search over it is expected to give.
#include "tests/commands/SearchFixture.h"

#include <string>

namespace zrk {

// Googletest finds this overload by argument-dependent lookup on ShownMessage, which is why it
// sits in zrk and not in zrk::testing. Any icon other than Stop prints as None.
void PrintTo(const ShownMessage& message, std::ostream* out) {
    *out << "{\"" << message.text << "\", \"" << message.title << "\", "
         << (message.icon == MessageIcon::Stop ? "Stop" : "None") << "}";
}

}  // namespace zrk

namespace zrk::testing {

// Members are built in declaration order, so the temporary folder exists and is the working folder
// before this body writes the two files.
SearchFolder::SearchFolder(std::string_view logBytes) {
    folder.write("log.txt", logBytes);
    // ExpectedRow ends without a line break, so tests that compare rows expect the template's
    // closing CR LF not to be repeated after each row.
    folder.write("row.html", std::string(kRowTemplate) + "\r\n");
    Prepare(window);
}

// The names are relative, so they lead to the fixture's files only while its folder is the working
// folder.
void SearchFolder::Prepare(ClientWindow& window) {
    window.setText(TextField::txtfile, "log.txt");
    window.setText(TextField::txthtml1, "row.html");
    window.setText(TextField::txtalias, "Kestrel");
}

std::string ExpectedRow(std::string_view label, std::string_view t2, std::string_view t3,
                        std::string_view t4) {
    // Spelled out apart from kRowTemplate, so a change to the template's markup must be made here
    // as well.
    std::string row = "<tr><td>";
    // Each pass closes its cell and opens the next; the fourth text is added after the loop
    // because it closes the row. ExpectedRow("a", "1", "2", "3") gives
    // <tr><td>a</td><td>1</td><td>2</td><td>3</td></tr>.
    for (const std::string_view cell : {label, t2, t3}) {
        row += cell;
        row += "</td><td>";
    }
    row += t4;
    row += "</td></tr>";
    return row;
}

std::string ExpectedTotalsRow(std::string_view kills, std::string_view deaths,
                              std::string_view suicides) {
    return ExpectedRow("Total Kills / Deaths / Suicides:", kills, deaths, suicides);
}

std::string ExpectedSummaryRow(std::string_view kills, std::string_view deaths,
                               std::string_view ctrlKSuicides) {
    // Both the link target and its text are tied to the alias that Prepare sets.
    return ExpectedRow("<a href=Kestrel.html>Kestrel</a>", kills, deaths, ctrlKSuicides);
}

std::string ExpectedBlock(std::string_view weaponRows, std::string_view totalsRow,
                          std::string_view flagCaptures) {
    std::string block = "<center>Total Number of Flap Captures: ";
    block += flagCaptures;
    // The order of these literals is the order of the page. Each one closes the previous line with
    // its leading <br> and is followed by a fixed 0.
    for (const char* literal : {
             "<br>Total Number of Flag Carrier Kills: ",
             "<br>Total Number of Flag Returns: ",
             "<br>Total Number of Flag Defenses: ",
             "<br>Total Number of Flag Assists: ",
             "<br>Total Number of Generators Destroyed: ",
             "<br>Total Number of Generators Repaired: ",
             "<br>Total Number of Generator Defenses: ",
             "<br>Total Number of Bounty Targets: ",
             "<br>Total Number of Bounty Bonuses: ",
             "<br>Total Number of Bounty By-stander: ",
             "<br>Total Number of Rabbit Flag Grabs: ",
             "<br>Total Number of Vehicles Destroyed: ",
         }) {
        block += literal;
        block += "0";
    }
    block += "</center>";
    block += ExpectedRow("Weapon:", "Kills:", "Deaths:", "Suicides:");
    block += weaponRows;
    block += totalsRow;
    block +=
        "<br><h4><center>Page Created By -ZRK- Vodi Vudir<br>-ZRK- Vodi Vudir Program Created by "
        "<a href=-ZRK-Tesk(V).html>-ZRK-Tesk(V)</a></center></h4>";
    return block;
}

std::string ExpectedInitialPage(std::string_view block) {
    // The view becomes a std::string first, since a literal and a string_view cannot be joined
    // with +.
    return "Input your HTML code here, when you want to include your stats, type " +
           std::string(block) + "\r\n";
}

}  // namespace zrk::testing
