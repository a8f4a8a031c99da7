// Tests of the stats page: the block's fixed texts, rows and placeholders, the marks, the page.
#include "report/StatsBlock.h"
#include "report/TypeRepeatMarker.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/report/StatsTestSupport.h"
#include "tests/support/ExpectedPageTexts.h"
#include "text/NumberText.h"

namespace zrk {
namespace {

using testing::ResultWithTypes;
using testing::RowsOf;
using testing::StatsBlockOf;
using testing::TallyOf;

// Checks the stats block, the marking of repeated type texts and the page the block is put into.
// Most tests make a ScanResult from a column of type texts, set its counters, build the block and
// compare its rows, with the fixed texts before and after them taken off by RowsOf. Building the
// block also changes the result, because later repeats in the type column are overwritten with
// "61524". A test that builds twice from the same input therefore copies the ScanResult before the
// first build.
constexpr std::string_view kCellTemplate = "[%1|%2|%3|%4]";

// The header and the totals row do not depend on any item. Both go through the row template like a
// weapon row, with captions or totals in place of the weapon's label and numbers.
TEST(StatsBlock, OfAnEmptyLogHoldsZeroTotalsTheHeaderTheTotalsRowAndTheFooter) {
    ScanResult result;
    EXPECT_EQ(StatsBlockOf(result, kCellTemplate),
              std::string(testing::kZeroObjectiveTotals) +
                  "[Weapon:|Kills:|Deaths:|Suicides:]"
                  "[Total Kills / Deaths / Suicides:| 0| 0| 0]" +
                  std::string(testing::kBlockFooter));
}

TEST(StatsBlock, ShowsEachObjectiveTallyAfterItsOwnCaption) {
    ScanResult result;
    // Distinct numbers, so that a caption paired with the wrong tally shows.
    for (std::size_t i = 0; i < kObjectiveCount; ++i) {
        result.ObjectiveTally[i] = static_cast<std::int16_t>(10 + i);
    }
    // Set by name, so that the expected opening below can spell the number out whatever place this
    // tally has in the array.
    result.ObjectiveTally[static_cast<std::size_t>(Objective::FlagCap)] = 12;
    // An empty template makes every row empty, which leaves just the objective totals and the
    // footer in the block.
    const std::string block = StatsBlockOf(result, "");
    // The "<" behind the number belongs to the search: without it a tally of 1 would also be found
    // where 12 is shown.
    const auto shows = [&](std::string_view caption, Objective objective) {
        return block.find(std::string(caption) + IntText(result.objective(objective)) + "<") !=
               std::string::npos;
    };
    EXPECT_TRUE(block.starts_with("<center>Total Number of Flap Captures: 12<br>"));
    EXPECT_TRUE(shows("Flag Carrier Kills: ", Objective::FlagCarKill));
    EXPECT_TRUE(shows("Flag Returns: ", Objective::FlagRet));
    EXPECT_TRUE(shows("Flag Defenses: ", Objective::FlagDef));
    EXPECT_TRUE(shows("Flag Assists: ", Objective::FlagAsst));
    EXPECT_TRUE(shows("Generators Destroyed: ", Objective::GenDes));
    EXPECT_TRUE(shows("Generators Repaired: ", Objective::GenRep));
    EXPECT_TRUE(shows("Generator Defenses: ", Objective::GenDef));
    EXPECT_TRUE(shows("Bounty Targets: ", Objective::BountyTar));
    EXPECT_TRUE(shows("Bounty Bonuses: ", Objective::Bountybonus));
    EXPECT_TRUE(shows("Bounty By-stander: ", Objective::Bountystand));
    EXPECT_TRUE(shows("Rabbit Flag Grabs: ", Objective::RabbitFlag));
    EXPECT_TRUE(shows("Vehicles Destroyed: ", Objective::VehicleDes));
    // Nothing may stand between the two fixed texts, so this also shows that the header and totals
    // rows added no characters.
    EXPECT_EQ(block, ObjectiveTotalsText(result) + std::string(kStatsFooter));
}

// One column of type texts with its counters and template. The expected rows begin with the header
// row and end with the totals row; the objective totals and the footer are left out.
struct RowsCase {
    const char* sentence;
    std::vector<std::string> types;
    // Sets the counters on a result that already has its type column. The block takes its numbers
    // from these counters and does not count the items, so a case may give counts that do not
    // match its column.
    std::function<void(ScanResult&)> count;
    std::string_view sRowTemplate;
    std::string expectedRows;
};

// Leaves every counter as ResultWithTypes made it, for cases that are about which rows appear.
void NoCounts(ScanResult&) {}

// The type texts decide which rows appear and in what order, and the counters supply the numbers.
// A text equal to the mark "61524" gives no row even at its first occurrence, since the walk
// cannot tell it from a marked repeat. Placeholders can also form where two rows meet, and the
// later row then fills them with its own numbers.
TEST(StatsBlock, GivesOneRowPerDistinctTypeTextInOrderOfFirstOccurrence) {
    const RowsCase cases[] = {
        {"codes 3, 1, 3, 1 give a Chaingun row and then a Blaster row",
         {"3", "1", "3", "1"},
         [](ScanResult& r) {
             // The three values are kills, deaths and suicides, in the order in which the row
             // shows them.
             TallyOf(r, 3) = {4, 2, 1};
             TallyOf(r, 1) = {7, 0, 3};
             r.nTotalKills = 11;
             r.nTotalDeaths = 2;
             r.nTotalSuicides = 4;
         },
         kCellTemplate,
         "[Weapon:|Kills:|Deaths:|Suicides:][Chaingun| 4| 2| 1][Blaster| 7| 0| 3]"
         "[Total Kills / Deaths / Suicides:| 11| 2| 4]"},
        {"5 and 05 are two codes: a grenade row and an unknown row",
         {"5", "05", "5"},
         [](ScanResult& r) {
             // "05" is not the text of a known code, so its row shows the unknown tally while "5"
             // shows the tally of code 5.
             TallyOf(r, 5) = {2, 0, 0};
             r.UnknownTally = {1, 1, 0};
         },
         kCellTemplate,
         "[Weapon:|Kills:|Deaths:|Suicides:][Grenade / Grenade Launcher| 2| 0| 0]"
         "[Unknown Type| 1| 1| 0][Total Kills / Deaths / Suicides:| 0| 0| 0]"},
        {"two different unknown texts give two identical unknown rows",
         {"abc", "7", "u1", "abc"},
         [](ScanResult& r) {
             // There is one tally for all unknown texts, so "abc" and "u1" each get a row with the
             // same 3, 5 and 8.
             r.UnknownTally = {3, 5, 8};
         },
         kCellTemplate,
         "[Weapon:|Kills:|Deaths:|Suicides:][Unknown Type| 3| 5| 8][ELF Gun| 0| 0| 0]"
         "[Unknown Type| 3| 5| 8][Total Kills / Deaths / Suicides:| 0| 0| 0]"},
        {"a blank leading a code makes it unknown",
         {" 5"},
         NoCounts,
         kCellTemplate,
         "[Weapon:|Kills:|Deaths:|Suicides:][Unknown Type| 0| 0| 0]"
         "[Total Kills / Deaths / Suicides:| 0| 0| 0]"},
        {"only the first item that is no record gives an unknown row, at its place",
         {"9", "", "99", "", ""},
         NoCounts,
         kCellTemplate,
         "[Weapon:|Kills:|Deaths:|Suicides:][Missile Launcher| 0| 0| 0][Unknown Type| 0| 0| 0]"
         "[Suicide (CTRL-K)| 0| 0| 0][Total Kills / Deaths / Suicides:| 0| 0| 0]"},
        {"the type text 61524 gives no row",
         {"61524", "2", "61524"},
         NoCounts,
         kCellTemplate,
         "[Weapon:|Kills:|Deaths:|Suicides:][Plasma| 0| 0| 0]"
         "[Total Kills / Deaths / Suicides:| 0| 0| 0]"},
        {"codes never counted still get rows of zeros, 34 included",
         {"34", "36"},
         NoCounts,
         kCellTemplate,
         "[Weapon:|Kills:|Deaths:|Suicides:][Vehicle Spawn| 0| 0| 0][Crashing| 0| 0| 0]"
         "[Total Kills / Deaths / Suicides:| 0| 0| 0]"},
        {"a counter of 12 shows with a leading blank, and 34 shows past 32,767",
         {"12", "34"},
         [](ScanResult& r) {
             TallyOf(r, 12) = {12, 0, 0};
             // 40000 and 32768 lie beyond a signed 16-bit counter, so this tally must be kept and
             // printed at a wider range.
             TallyOf(r, 34) = {40000, 32768, 1};
             r.nTotalKills = 12;
         },
         kCellTemplate,
         "[Weapon:|Kills:|Deaths:|Suicides:][Nearby Explosion| 12| 0| 0]"
         "[Vehicle Spawn| 40000| 32768| 1][Total Kills / Deaths / Suicides:| 12| 0| 0]"},
        {"a template holding %1 twice shows the label twice in every row",
         {"0"},
         NoCounts,
         "<%1/%1>",
         "<Weapon:/Weapon:><Default/Default><Total Kills / Deaths / Suicides:/Total Kills / "
         "Deaths / Suicides:>"},
        {"the escape %20 takes the kills number followed by 0",
         {"8"},
         [](ScanResult& r) {
             // "%20" is read as "%2" followed by "0": 6 kills give "my 60page", and the header,
             // whose second text is "Kills:", gives "myKills:0page".
             TallyOf(r, 8) = {6, 0, 0};
         },
         "<a href=my%20page>%1</a>",
         "<a href=myKills:0page>Weapon:</a><a href=my 60page>Mortar</a>"
         "<a href=my 00page>Total Kills / Deaths / Suicides:</a>"},
        {"a %2 formed where one row ends in % and the next begins with 2 takes the later "
         "kills, or the total kills before the totals row",
         {"3"},
         [](ScanResult& r) {
             // The header row ends in "%" and the Chaingun row begins with "2". Together they form
             // a "%2" that takes the 7 kills of the Chaingun row. The "%" at the end of that row
             // meets the "2" of the totals row in the same way and takes the 15 total kills.
             TallyOf(r, 3) = {7, 8, 0};
             r.nTotalKills = 15;
             r.nTotalDeaths = 20;
         },
         "2|%1|%3|%",
         "2|Weapon:|Deaths:| 7|Chaingun| 8| 15|Total Kills / Deaths / Suicides:| 20|%"},
        {"a %3 formed across the join takes the later deaths",
         {"4"},
         [](ScanResult& r) {
             // The same join with "%3": the "%" that closes the header takes the 9 deaths of the
             // Disc Launcher row, and the one closing that row takes the total deaths, 0.
             TallyOf(r, 4) = {1, 9, 0};
         },
         "3<%1>%",
         "3<Weapon:> 9<Disc Launcher> 0<Total Kills / Deaths / Suicides:>%"},
        {"a %1 formed where two rows meet stays as it is",
         {"6"},
         [](ScanResult& r) {
             // "%1" is filled in the new row before that row joins the block, so a "%1" that forms
             // at the join comes too late for a label. The "%2" to "%4" steps run after the join,
             // which is why the cases above do get filled.
             TallyOf(r, 6) = {7, 0, 0};
         },
         "1<%2>%",
         "1<Kills:>%1< 7>%1< 0>%"},
        {"a template without placeholders gives plain copies",
         {"1"},
         NoCounts,
         "<tr></tr>",
         "<tr></tr><tr></tr><tr></tr>"},
        {"an empty template gives empty rows", {"1", "2"}, NoCounts, "", ""},
        {"a template holding <stats> carries it into every row",
         {"1"},
         NoCounts,
         "<stats>%1",
         "<stats>Weapon:<stats>Blaster<stats>Total Kills / Deaths / Suicides:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        ScanResult result = ResultWithTypes(c.types);
        // The counters have to be set before the build, which turns them into text.
        c.count(result);
        EXPECT_EQ(RowsOf(StatsBlockOf(result, c.sRowTemplate), result), c.expectedRows);
    }
}

TEST(StatsBlock, WalksOnlyTheEntriesOfItemsRead) {
    // A column with an entry beyond the items read, as one kept ready for the next item.
    ScanResult result = ResultWithTypes({"1", ""});
    // The column holds two texts but one item counts as read. Walking the whole column would add
    // an "Unknown Type" row for the empty text.
    result.nItemCount = 1;
    EXPECT_EQ(RowsOf(StatsBlockOf(result, "[%1]"), result),
              "[Weapon:][Blaster][Total Kills / Deaths / Suicides:]");
}

TEST(StatsBlock, LeavesTheRepeatedTypeTextsMarked) {
    ScanResult result = ResultWithTypes({"1", "3", "1", "", ""});
    StatsBlockOf(result, kCellTemplate);
    // The first "1" and the first empty text stay, and the later ones carry the mark. Callers that
    // need the column as it was read have to copy it before they build.
    EXPECT_EQ(result.type, (std::vector<std::string>{"1", "3", "61524", "", "61524"}));
}

// Two different ranges apply: the marking covers the full column, while rows are made for the
// first nItemCount entries. Here the third and fourth entries lie beyond the count of 2 and are
// marked all the same.
TEST(StatsBlock, MarksTheWholeColumnThoughItWalksOnlyTheEntriesOfItemsRead) {
    ScanResult result = ResultWithTypes({"1", "3", "1", "3", "4"});
    result.nItemCount = 2;
    EXPECT_EQ(RowsOf(StatsBlockOf(result, "[%1]"), result),
              "[Weapon:][Blaster][Chaingun][Total Kills / Deaths / Suicides:]");
    // The last entry also lies beyond the count but keeps its "4", because no earlier entry has
    // that text.
    EXPECT_EQ(result.type, (std::vector<std::string>{"1", "3", "61524", "61524", "4"}));
}

// A column before and after the marking; both have the same length, as entries are overwritten and
// never removed.
struct MarkCase {
    const char* sentence;
    std::vector<std::string> types;
    std::vector<std::string> marked;
};

// Equality is that of the exact characters, so "5", "05" and " 5" are three texts. A "61524" that
// came from the log cannot be told from a mark afterwards, and the column reads the same whether
// or not it was overwritten.
TEST(MarkDuplicateTypes, KeepsFirstOccurrencesAndMarksEveryLaterOne) {
    const MarkCase cases[] = {
        {"an empty column stays empty", {}, {}},
        {"the first entry is compared with nothing", {"7"}, {"7"}},
        {"texts are compared as texts, without trimming or numbers",
         {"5", "05", " 5", "5", "05"},
         {"5", "05", " 5", "61524", "61524"}},
        {"every later empty text is marked", {"", "1", "", ""}, {"", "1", "61524", "61524"}},
        {"a 61524 of the log stays after an earlier mark",
         {"2", "2", "61524", "61524"},
         {"2", "61524", "61524", "61524"}},
        {"case counts", {"abc", "ABC", "abc"}, {"abc", "ABC", "61524"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        std::vector<std::string> types = c.types;
        MarkDuplicateTypes(types);
        EXPECT_EQ(types, c.marked);
    }
}

TEST(MarkDuplicateTypes, KeepsLongTextsThatShareTheirStart) {
    // Texts past the small-string size live on the heap; their views must stay valid.
    const std::string longText(100, 'x');
    // The two texts agree in their first 100 characters and differ in length alone, so a
    // comparison that stopped early would mark the second entry as a repeat of the first.
    std::vector<std::string> types = {longText, longText + "y", longText, longText + "y"};
    MarkDuplicateTypes(types);
    EXPECT_EQ(types, (std::vector<std::string>{longText, longText + "y", "61524", "61524"}));
}

TEST(BuildStatsPage, PutsABlockBuiltFromATemplateHoldingTheMarkerOncePerMarker) {
    ScanResult forBlock = ResultWithTypes({"1"});
    // Copied before the first build, so that both builds start from the unmarked column.
    ScanResult forPage = forBlock;
    const std::string block = StatsBlockOf(forBlock, "<stats>%1");
    // The block holds one "<stats>" from each of its three rows: header, Blaster and totals. The
    // page has two markers, so the block appears twice and the markers it brought in stay as text.
    EXPECT_EQ(BuildStatsPage(forPage, "<stats>%1", "A<stats>B<stats>C"),
              "A" + block + "B" + block + "C");
}

struct StatsPageCase {
    const char* sentence;
    std::string_view page;
    std::string_view sRowTemplate;
    std::string_view expected;  ///< with "@" standing for the block
};

// Placeholders are filled while the block is built, before it meets the page. A "%" of the page in
// front of a block text beginning with "2" can therefore not become a "%2", and "%2" or "%1" in
// the page stays as written.
TEST(BuildStatsPage, PutsTheBlockItBuildsAtEveryExactMarkerAndNowhereElse) {
    const StatsPageCase cases[] = {
        {"a page without the marker is left as it was", "<p>Hi</p>", kCellTemplate, "<p>Hi</p>"},
        {"one marker", "<p><stats></p>", kCellTemplate, "<p>@</p>"},
        {"two markers get the block twice", "<stats>-<stats>", kCellTemplate, "@-@"},
        {"the marker with a capital letter stays", "<Stats><stats>", kCellTemplate, "<Stats>@"},
        {"a page that is only the marker becomes the block", "<stats>", kCellTemplate, "@"},
        {"an empty page stays empty", "", kCellTemplate, ""},
        {"placeholders of the page text are not filled", "%2%<stats>%3%1", kCellTemplate,
         "%2%@%3%1"},
        {"a page ending in % before a template beginning with 2 forms nothing", "%<stats>", "2%1%",
         "%@"},
        {"the block completes no marker with the text around it", "<st<stats>ats>", kCellTemplate,
         "<st@ats>"},
        {"a block holding the marker goes in once per marker that was there", "A<stats>B<stats>C",
         "<stats>%1", "A@B@C"},
    };
    for (const StatsPageCase& c : cases) {
        SCOPED_TRACE(c.sentence);
        ScanResult forBlock = ResultWithTypes({"1", "abc", "1"});
        ScanResult forPage = forBlock;
        // Built separately from its own copy, so the page is compared with what the block function
        // gives and not with a long text repeated in each case.
        const std::string block = StatsBlockOf(forBlock, c.sRowTemplate);
        std::string expected;
        for (const char byte : c.expected) {
            // Each "@" is widened to the whole block and other characters are copied; the case
            // pages have no "@" of their own that this could change.
            expected += byte == '@' ? block : std::string(1, byte);
        }
        EXPECT_EQ(BuildStatsPage(forPage, c.sRowTemplate, c.page), expected);
        // The column is marked even for the pages without a marker and for the empty page, where
        // the block is not used in the text.
        EXPECT_EQ(forPage.type, (std::vector<std::string>{"1", "abc", "61524"}));
    }
}

}  // namespace
}  // namespace zrk
