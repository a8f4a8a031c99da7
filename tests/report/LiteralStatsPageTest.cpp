// Tests of the plain steps that the fast stats page is compared with, on cases written by hand.
// A fault in the reference could otherwise hide the same fault in the fast code.
#include "tests/report/LiteralStatsPage.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace zrk {
namespace {

using testing::LiteralAppendStatsRow;
using testing::LiteralInsertStatsBlock;

// Runs the plain row and page steps on small texts whose results were worked out by hand. A row
// case appends one row to a given block and compares the whole block afterwards, since a fill can
// also change text that stood there before the row. A page case puts a block into a page and
// compares the text returned. Both tests walk a table and trace the sentence of the case, so that
// a failure names it.
struct RowCase {
    const char* sentence;
    std::string block;
    std::string_view sRowTemplate;
    std::string_view label;
    std::string_view t2, t3, t4;
    std::string expected;
};

// The order of the steps decides these results. With block "%", row "%2" and t2 "3", the joined
// "%%2" turns into "%3", and the later %3 step makes that "c". With "%%", "22" and an empty t2,
// "%%22" turns into "%2", which the same step fills again and leaves nothing.
TEST(LiteralAppendStatsRow, FillsTheNewRowAndPlaceholdersFormedWithTheBlock) {
    const RowCase cases[] = {
        {"every placeholder of the row is filled", "<p>", "%1%2%3%4%2", "L", "a", "b", "c",
         "<p>Labca"},
        {"a % ending the block and a 4 beginning the row make a %4", "x%", "4%1", "L", "a", "b",
         "c", "xcL"},
        {"a %1 of the block is left alone", "%1", "%1", "L", "a", "b", "c", "%1L"},
        {"a label holding a placeholder has it filled", "", "[%1]", "%3", "a", "b", "c", "[b]"},
        {"a number placeholder left in the block is filled too", "%2", "%3", "L", "a", "b", "c",
         "ab"},
        {"an empty number text joins its neighbours into a new placeholder", "%%", "22", "L", "",
         "x", "y", ""},
        {"a number text beginning with 3 completes a % before it", "%", "%2", "L", "3", "c", "d",
         "c"},
        {"a number text holding its own placeholder is put in once", "", "%2%2", "L", "%2", "b",
         "c", "%2%2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        // The append works in place and the table is const, so each case runs on a copy.
        std::string block = c.block;
        LiteralAppendStatsRow(block, c.sRowTemplate, c.label, c.t2, c.t3, c.t4);
        EXPECT_EQ(block, c.expected);
    }
}

struct PageCase {
    const char* sentence;
    std::string_view page;
    std::string_view block;
    std::string expected;
};

// A marker that forms when the block goes in is replaced too: "<s<stats>ts>" with "ta" gives
// "<stats>" and then "ta". A block that itself holds the marker is not searched again.
TEST(LiteralInsertStatsBlock, PutsTheBlockAtEveryExactMarker) {
    const PageCase cases[] = {
        {"a page without the marker is left as it was", "<p>Hi</p>", "B", "<p>Hi</p>"},
        {"one marker", "<p><stats></p>", "B", "<p>B</p>"},
        {"two markers get the block twice", "<stats>-<stats>", "B", "B-B"},
        {"the marker with a capital letter is not replaced", "<Stats>|<STATS>", "B",
         "<Stats>|<STATS>"},
        {"an empty page stays empty", "", "B", ""},
        {"a block holding the marker is put in once per marker that was there", "a<stats>b<stats>c",
         "[<stats>]", "a[<stats>]b[<stats>]c"},
        {"a marker formed around a removed one is replaced as well", "<st<stats>ats>", "", ""},
        {"a block beginning with the end of a marker completes one with the text before it",
         "<stats<stats>", ">long block", ">long blocklong block"},
        {"a block ending with the start of a marker completes one with the text behind it",
         "<stats>tats>", "long block<s", "long blocklong block<s"},
        {"a short block can complete a marker with the text on both sides", "<s<stats>ts>", "ta",
         "ta"},
        {"a long block that cannot complete a marker goes in once per marker", "<stats><stats>",
         "<center>B</h4>", "<center>B</h4><center>B</h4>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        EXPECT_EQ(LiteralInsertStatsBlock(c.page, c.block), c.expected);
    }
}

}  // namespace
}  // namespace zrk
