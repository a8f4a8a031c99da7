// Tests of the row template reading and the player's summary row.
#include "report/RowTemplate.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/report/StatsTestSupport.h"
#include "tests/support/RaisedError.h"
#include "tests/support/TempFolder.h"

namespace zrk {
namespace {

using testing::CaughtError;
using testing::TallyOf;
using testing::TempFolder;

// Checks how a row template is read from a file and how the player's summary row is filled from
// it. The tests write small files to a temporary folder, pass the path to LoadRowTemplate or
// BuildSummaryRow, and compare the whole text that comes out. BuildSummaryRow appends to the
// string it is given and fills placeholders over all of it, so the text already in that string is
// an input as well. Errors are caught as values and compared by number.
constexpr std::string_view kKestrelRow = "<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>";

// Sets the three numbers that a summary row shows. The suicides go into the tally of code 99 and
// not into nTotalSuicides, because "%4" takes its number from that tally.
ScanResult TotalsOf(std::int16_t kills, std::int16_t deaths, std::int32_t ctrlKSuicides) {
    ScanResult result;
    result.nTotalKills = kills;
    result.nTotalDeaths = deaths;
    TallyOf(result, 99).nSuicides = ctrlKSuicides;
    return result;
}

// The alias goes into the link twice and unchanged: blanks are neither trimmed nor escaped, and an
// empty alias still gives a link, to ".html".
TEST(AliasLink, LinksThePageNamedAfterTheAliasAndShowsTheAlias) {
    EXPECT_EQ(AliasLink("Kestrel"), "<a href=Kestrel.html>Kestrel</a>");
    EXPECT_EQ(AliasLink(" Big Bird "), "<a href= Big Bird .html> Big Bird </a>");
    EXPECT_EQ(AliasLink(""), "<a href=.html></a>");
}

struct TemplateFileCase {
    const char* sentence;
    std::string_view bytes;
    std::string expected;
};

// A comma or a line end closes an item, and the blanks before the next item are dropped.
// "<td>Kills, Deaths</td>" is read as "<td>Kills" and "Deaths</td>", which join without the comma.
// Quotes around an item keep its commas, while a quote further inside is ordinary text.
TEST(LoadRowTemplate, JoinsTheItemsOfTheFileWithNothingBetween) {
    const TemplateFileCase cases[] = {
        {"a line without commas, quotes or outer blanks is taken as written", kKestrelRow,
         std::string(kKestrelRow)},
        {"lines are joined", "<tr>\r\n<td>%1</td>\r\n</tr>\r\n", "<tr><td>%1</td></tr>"},
        {"LF line ends read like CR LF", "<tr>\n<td>%1</td>\n</tr>\n", "<tr><td>%1</td></tr>"},
        {"a comma vanishes with the blanks behind it", "<td>Kills, Deaths</td>",
         "<td>KillsDeaths</td>"},
        {"blanks that begin a line are dropped", "<tr>\r\n    <td>%1</td>\r\n\t</tr>",
         "<tr><td>%1</td></tr>"},
        {"a quoted item gives its inside, commas included", "\"<b>a, b</b>\"", "<b>a, b</b>"},
        {"a quote inside an item stays", "<td class=\"x\">%1</td>", "<td class=\"x\">%1</td>"},
        {"an empty file gives the empty text", "", ""},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        EXPECT_EQ(LoadRowTemplate(folder.write("row.html", c.bytes)), c.expected);
    }
}

// Each "x" line is one item, so the limit is the largest 16-bit count. The line end after the last
// "x" must not count as a further empty item, or the full file would already overflow.
TEST(LoadRowTemplate, TakesUpTo32767ItemsAndRaisesOverflowBeyond) {
    TempFolder folder;
    std::string lines;
    for (int i = 0; i < 32767; ++i) {
        lines += "x\r\n";
    }
    EXPECT_EQ(LoadRowTemplate(folder.write("full.html", lines)), std::string(32767, 'x'));

    // One more line makes 32,768 items, the smallest count that is refused.
    const std::string tooLong = folder.write("long.html", lines + "x\r\n");
    const auto error = CaughtError([&] { LoadRowTemplate(tooLong); });
    // An assertion that ends the test here keeps the lines below from reading an empty optional.
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number(), kOverflow);
    EXPECT_EQ(error->description(), "Overflow: the row template has more than 32,767 items.");
}

TEST(LoadRowTemplate, RaisesFileNotFoundForAMissingTemplate) {
    TempFolder folder;
    const auto error = CaughtError([&] { LoadRowTemplate(folder.file("missing.html")); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number(), kFileNotFound);
}

struct SummaryCase {
    const char* sentence;
    std::string_view templateText;
    std::string_view alias;
    std::string expected;
};

// The link replaces "%1" before the numbers go in, so a placeholder within the alias is filled by
// a later step. With alias "K%2" the row "[%1]" first becomes "[<a href=K%2.html>K%2</a>]", and
// then both "%2" become " 12". The fill knows no escapes: "my%20page" is read as "my", "%2" and
// "0page", which gives "my 120page".
TEST(BuildSummaryRow, FillsTheTemplateWithTheAliasLinkAndTheTotals) {
    const SummaryCase cases[] = {
        {"every cell is filled, numbers with a leading blank", kKestrelRow, "Kestrel",
         "<tr><td><a href=Kestrel.html>Kestrel</a></td><td> 12</td><td> 5</td><td> 2</td></tr>"},
        {"a template without %1 has no link", "%2/%3", "Kestrel", " 12/ 5"},
        {"a template without placeholders stays as it is", "<hr>", "Kestrel", "<hr>"},
        {"the escape %20 becomes a blank, the kills and 0", "<a href=my%20page>", "Kestrel",
         "<a href=my 120page>"},
        {"an alias holding %2 gets the kills in both places of the link", "[%1]", "K%2",
         "[<a href=K 12.html>K 12</a>]"},
        {"an alias holding %1 is put in once and keeps its %1", "[%1]", "a%1",
         "[<a href=a%1.html>a%1</a>]"},
        {"the alias is taken as typed, blanks and all", "%1", " K ", "<a href= K .html> K </a>"},
    };
    TempFolder folder;
    const ScanResult result = TotalsOf(12, 5, 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        // A new string for each case, since the row of the case before would otherwise stay in
        // front.
        std::string sSummaryRow;
        BuildSummaryRow(sSummaryRow, folder.write("row.html", c.templateText), c.alias, result);
        EXPECT_EQ(sSummaryRow, c.expected);
    }
}

// The 4 suicides of code 6 and the total of 7 are there to be ignored; either of them in the row
// would show that "%4" reads the wrong counter.
TEST(BuildSummaryRow, ShowsTheSuicidesOfCode99AloneNotAllSuicides) {
    TempFolder folder;
    ScanResult result = TotalsOf(0, 0, 3);
    TallyOf(result, 6).nSuicides = 4;
    result.nTotalSuicides = 7;
    std::string sSummaryRow;
    BuildSummaryRow(sSummaryRow, folder.write("row.html", "%4"), "K", result);
    EXPECT_EQ(sSummaryRow, " 3");
}

// The first copy has no placeholder left after its own run, so the second run leaves its 12 alone
// and fills just the new copy.
TEST(BuildSummaryRow, AppendsASecondFilledCopyBehindTheFirst) {
    TempFolder folder;
    const std::string path = folder.write("row.html", "[%2]");
    std::string sSummaryRow;
    BuildSummaryRow(sSummaryRow, path, "K", TotalsOf(12, 0, 0));
    BuildSummaryRow(sSummaryRow, path, "K", TotalsOf(3, 0, 0));
    EXPECT_EQ(sSummaryRow, "[ 12][ 3]");
}

TEST(BuildSummaryRow, FillsPlaceholdersLeftInAnEarlierCopy) {
    // The fill runs over the whole row, so a "%1" that an earlier alias brought in is filled
    // by the next run.
    TempFolder folder;
    const std::string path = folder.write("row.html", "[%1]");
    std::string sSummaryRow;
    // The "%1" brought in by the alias is not filled again in this run, which leaves "[<a
    // href=%1.html>%1</a>]".
    BuildSummaryRow(sSummaryRow, path, "%1", TotalsOf(0, 0, 0));
    // With the appended "[%1]" the row now holds three "%1". Each takes the link to B, so the two
    // from the first run end up as links inside a link.
    BuildSummaryRow(sSummaryRow, path, "B", TotalsOf(0, 0, 0));
    EXPECT_EQ(sSummaryRow,
              "[<a href=<a href=B.html>B</a>.html><a href=B.html>B</a></a>][<a href=B.html>B</a>]");
}

// The template has to be read completely before the row is touched. Both failures, a missing file
// and one item too many, must leave the text of earlier calls as it stood.
TEST(BuildSummaryRow, LeavesTheRowAsItWasWhenTheTemplateCannotBeRead) {
    TempFolder folder;
    std::string sSummaryRow = "[ 12]";
    const auto missing = CaughtError(
        [&] { BuildSummaryRow(sSummaryRow, folder.file("missing.html"), "K", ScanResult{}); });
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->number(), kFileNotFound);
    EXPECT_EQ(sSummaryRow, "[ 12]");

    std::string lines;
    for (int i = 0; i < 32768; ++i) {
        lines += "%2\r\n";
    }
    const std::string tooLong = folder.write("long.html", lines);
    const auto overflow =
        CaughtError([&] { BuildSummaryRow(sSummaryRow, tooLong, "K", ScanResult{}); });
    ASSERT_TRUE(overflow.has_value());
    EXPECT_EQ(overflow->number(), kOverflow);
    EXPECT_EQ(sSummaryRow, "[ 12]");
}

// An empty template is no error: nothing is appended, and the finished text in front has nothing
// to fill.
TEST(BuildSummaryRow, AddsNothingForAnEmptyTemplate) {
    TempFolder folder;
    std::string sSummaryRow = "[ 12]";
    BuildSummaryRow(sSummaryRow, folder.write("row.html", ""), "K", TotalsOf(1, 1, 1));
    EXPECT_EQ(sSummaryRow, "[ 12]");
}

TEST(LoadRowTemplate, GivesTheTemplateWithItsPlaceholdersUnfilled) {
    TempFolder folder;
    const std::string path = folder.write("row.html", "<tr>\r\n<td>%1</td><td>%2, %3, %4</td>\r\n");
    EXPECT_EQ(LoadRowTemplate(path), "<tr><td>%1</td><td>%2%3%4</td>");
}

// Filling a summary row must not change what a later read of the same file returns, and neither
// must an earlier read.
TEST(LoadRowTemplate, GivesTheSameTextAsTheSummaryRowReadsOnEveryCall) {
    TempFolder folder;
    const std::string path = folder.write("row.html", kKestrelRow);
    std::string sSummaryRow;
    BuildSummaryRow(sSummaryRow, path, "Kestrel", TotalsOf(1, 2, 3));
    EXPECT_EQ(LoadRowTemplate(path), kKestrelRow);
    EXPECT_EQ(LoadRowTemplate(path), kKestrelRow);
}

}  // namespace
}  // namespace zrk
