// Tests of the string helpers: search, replace, cut, join and reverse.
#include "text/StringHelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/support/RaisedError.h"
#include "text/Error.h"

namespace zrk {
namespace {

using Texts = std::vector<std::string>;

// Pins down the string helpers with tables of rows, exact bounds and a randomised comparison with
// a slow reference. Table rows carry a sentence that goes to SCOPED_TRACE, and errors go through
// the local ExpectError, which gives the description back for comparison. The Replace tests cover
// repeated searching, the single pass made when the replacement holds the search text, the bounds
// that stop endless growth, and agreement with LiteralReplace. Split and SplitViews run over one
// shared table, so they must cut alike. npos means "not found" both in the FindText rows and in
// LiteralSearch.
constexpr std::size_t npos = std::string_view::npos;

/// Expects `call` to raise a zrk::Error with `number`, and gives its description.
std::string ExpectError(int number, const std::function<void()>& call) {
    // Unlike testing::ExpectError, this leaves the description to the caller, so a test that cares
    // about the number alone can drop it.
    const Error error = testing::ExpectRaised(call);
    EXPECT_EQ(error.number(), number) << error.description();
    return error.description();
}

// FindText

struct FindCase {
    const char* name;
    std::string_view sIn;
    std::string_view sFind;
    // A zero-based offset, as is `expected`; the nStart of Replace and InStrRev counts from 1.
    std::size_t from;
    // 0 compares exactly, 1 ignores the case of ASCII letters.
    std::int32_t bCompare;
    std::size_t expected;
};

TEST(FindText, FindsTheFirstOccurrenceAtOrAfterThePosition) {
    // The pairs @ and backquote, [ and {, and the second bytes of the two accented letters (89 and
    // A9) differ by 0x20, just as upper and lower case do. Folding by that bit alone, without a
    // check for A to Z, would match them wrongly. An empty search text may sit at offset 3 of
    // "abc", its end, but not at 4.
    const FindCase cases[] = {
        {"an exact search finds the first occurrence", "abcabc", "bc", 0, 0, 1},
        {"a search from behind the first occurrence finds the next", "abcabc", "bc", 2, 0, 4},
        {"an occurrence starting at the position itself is found", "abcabc", "bc", 4, 0, 4},
        {"an exact search does not fold case", "aBc", "bc", 0, 0, npos},
        {"a case-blind search folds upper to lower case", "xABC", "abc", 0, 1, 1},
        {"a case-blind search folds lower to upper case", "xabc", "ABC", 0, 1, 1},
        {"a case-blind search folds inside the search text too", "aBcAbC", "CaB", 0, 1, 2},
        {"a case-blind search does not fold @ and backquote", "@", "`", 0, 1, npos},
        {"a case-blind search does not fold [ and {", "[", "{", 0, 1, npos},
        {"a case-blind search compares accented letters exactly", "\xC3\x89", "\xC3\xA9", 0, 1,
         npos},
        {"a case-blind search without letters is an exact search", "5/3/5", "/", 2, 1, 3},
        {"a search text longer than the rest is not found", "abc", "bcd", 1, 1, npos},
        {"a position past the end finds nothing", "abc", "a", 9, 1, npos},
        {"an empty search text is found at the position", "abc", "", 2, 0, 2},
        {"an empty search text is found at the very end", "abc", "", 3, 1, 3},
        {"an empty search text past the end is not found", "abc", "", 4, 0, npos},
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindText(c.sIn, c.sFind, c.from, c.bCompare), c.expected);
    }
}

// Replace

struct ReplaceCase {
    const char* name;
    std::string_view sIn;
    std::string_view sFind;
    std::string_view sReplace;
    // Counted in bytes from 1, so 1 searches the whole text.
    std::int32_t nStart;
    // The largest number of replacements, where -1 sets no limit and 0 acts like 1.
    std::int32_t nCount;
    std::int32_t bCompare;
    std::string_view expected;
};

TEST(Replace, SearchesAgainFromTheStartAfterEachReplacement) {
    // The search goes back to nStart after each replacement, not to the place of the last one. So
    // "aabb" without "ab" becomes "ab" and then "". With nStart 2 the search stays at offset 1 or
    // later: "aabb" becomes "ab", whose match at offset 0 is out of reach.
    const ReplaceCase cases[] = {
        {"removing ab from aabb removes the ab the first removal forms", "aabb", "ab", "", 1, -1, 0,
         ""},
        {"a text without the search text stays unchanged", "<td>%1</td>", "%2", "x", 1, -1, 0,
         "<td>%1</td>"},
        {"every one of three occurrences is replaced", "%2-%2-%2", "%2", "7", 1, -1, 0, "7-7-7"},
        {"the search starts at nStart", "abab", "ab", "x", 3, -1, 0, "abx"},
        {"nCount 1 replaces only the first occurrence", "abab", "ab", "x", 1, 1, 0, "xab"},
        {"nCount 1 replaces the first occurrence at or after nStart", "ababab", "ab", "x", 2, 1, 0,
         "abxab"},
        {"nCount 2 stops after two replacements", "ababab", "ab", "x", 1, 2, 0, "xxab"},
        {"the limit is tested after a replacement, so nCount 0 still replaces one", "abab", "ab",
         "x", 1, 0, 0, "xab"},
        {"an occurrence formed with the text before the replacement is replaced", "aaab", "ab", "b",
         1, -1, 0, "b"},
        {"an occurrence formed with the inserted text and the text behind it is replaced", "abc",
         "bc", "b", 1, -1, 0, "ab"},
        {"an occurrence formed with text before nStart is left alone", "aabb", "ab", "", 2, -1, 0,
         "ab"},
        {"the text before nStart is never touched", "abab", "ab", "", 2, -1, 0, "ab"},
        {"nStart past the end leaves the text unchanged", "abab", "ab", "x", 9, -1, 0, "abab"},
        {"nStart just past the end leaves the text unchanged", "ab", "b", "x", 3, -1, 0, "ab"},
        {"an occurrence at the very end is replaced", "xab", "ab", "y", 2, -1, 0, "xy"},
        {"an empty search text leaves the text unchanged", "abc", "", "x", 1, -1, 0, "abc"},
        {"an empty text stays empty", "", "ab", "x", 1, -1, 0, ""},
        {"an exact replace does not fold case", "aB", "ab", "x", 1, -1, 0, "aB"},
        {"a case-blind replace folds case", "AbaB", "ab", "x", 1, -1, 1, "xx"},
        {"a case-blind replace removes what its removals form", "AaBb", "ab", "", 1, -1, 1, ""},
        {"a long search text is replaced across the inserted text", "<s<stats>tats>", "<stats>", "",
         1, -1, 0, ""},
        {"the stats block replaces its marker in the page", "<p>Mine</p><stats><p>end</p>",
         "<stats>", "<table>7</table>", 1, -1, 0, "<p>Mine</p><table>7</table><p>end</p>"},
    };
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Replace(c.sIn, c.sFind, c.sReplace, c.nStart, c.nCount, c.bCompare), c.expected);
    }
}

TEST(Replace, ReplacesEachOccurrenceOnceWhenTheReplacementHoldsTheSearchText) {
    // Searching again from the start would find the search text inside what was just inserted and
    // never end, so one pass runs from left to right and skips inserted text. In "aaa" the first
    // "aa" becomes "aab" and the single "a" left is copied, which gives "aaba". "Ab" holds "ab"
    // only under the case-blind compare, and that is the mode which decides here.
    const ReplaceCase cases[] = {
        {"an alias holding its own slot fills the slot once", "<td>%1</td>", "%1", "%1x", 1, -1, 0,
         "<td>%1x</td>"},
        {"two slots side by side are both filled once", "%1%1", "%1", "%1x", 1, -1, 0, "%1x%1x"},
        {"an alias that is just the slot leaves the row as it was", "a%1b", "%1", "%1", 1, -1, 0,
         "a%1b"},
        {"a template holding the marker keeps one marker per occurrence", "<stats>|<stats>",
         "<stats>", "[<stats>]", 1, -1, 0, "[<stats>]|[<stats>]"},
        {"occurrences do not overlap", "aaa", "aa", "aab", 1, -1, 0, "aaba"},
        {"nCount limits the replacements", "%1 %1 %1", "%1", "%1x", 1, 2, 0, "%1x %1x %1"},
        {"nCount 0 still replaces one", "%1 %1", "%1", "%1x", 1, 0, 0, "%1x %1"},
        {"the pass starts at nStart", "%1 %1", "%1", "%1x", 2, -1, 0, "%1 %1x"},
        {"containment is judged by the compare mode", "aabb", "ab", "Ab", 1, -1, 1, "aAbb"},
        {"a case-blind pass replaces every case of the search text", "aB-Ab", "ab", "xAB", 1, -1, 1,
         "xAB-xAB"},
    };
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Replace(c.sIn, c.sFind, c.sReplace, c.nStart, c.nCount, c.bCompare), c.expected);
    }
}

TEST(Replace, LeavesItsArgumentsAsTheyWere) {
    const std::string sIn = "aabb";
    const std::string sFind = "ab";
    // The defaults must mean a start at 1 and no limit for this to end empty: "aabb", then "ab",
    // then "".
    EXPECT_EQ(Replace(sIn, sFind, ""), "");
    EXPECT_EQ(sIn, "aabb");
    EXPECT_EQ(sFind, "ab");
}

TEST(Replace, StopsWithOutOfMemoryWhenReplacementsKeepFormingOccurrences) {
    // The text goes "aab", "abbaa", "bbaabaa", "bbabbaaaa": every replacement leaves an "ab"
    // behind and adds two bytes, so no natural end exists.
    const std::string description = ExpectError(kOutOfMemory, [] { Replace("aab", "ab", "bbaa"); });
    EXPECT_EQ(description,
              "Out of memory: the replacement of \"ab\" keeps forming new occurrences.");
}

TEST(Replace, StopsWhenTheResultWouldPassOneGibibyte) {
    // Each replacement forms the next occurrence and adds 64 KiB, so the size bound comes
    // long before the bound on the number of replacements.
    const std::string sReplace = "bb" + std::string(64 * 1024, 'x') + "aa";
    // A replacement adds 65,538 bytes net, so one gibibyte is reached after about 16,384 of them,
    // far below the million or so that the count bound allows.
    ExpectError(kOutOfMemory, [&] { Replace("aab", "ab", sReplace); });
}

TEST(Replace, AllowsAMillionReplacementsOverInsertedTextAndStopsAtTheNext) {
    // In "aab" with "ab" by "bbaa", the first replacement is of input text and every later
    // one overlaps inserted text; each adds two bytes.
    constexpr std::int32_t kBound = 1 << 20;
    // nCount ends this run just at the bound; without it the text would go on forming occurrences.
    // The size is 3 + 2 * 1,048,577 = 2,097,157 bytes.
    EXPECT_EQ(Replace("aab", "ab", "bbaa", 1, kBound + 1).size(), 3u + 2u * (kBound + 1));
    ExpectError(kOutOfMemory, [] { Replace("aab", "ab", "bbaa", 1, kBound + 2); });
}

// The number of replacements here is above the 1,048,576 at which a growing replacement is
// stopped, so this fails if that bound is applied to shrinking ones as well.
TEST(Replace, RunsAShrinkingReplacementToItsEndHoweverOftenItRepeats) {
    // Each of the 1,199,999 replacements overlaps the "a" the previous one put in, but a
    // replacement that shrinks the text always ends.
    EXPECT_EQ(Replace(std::string(1200000, 'a'), "aa", "a"), "a");
}

TEST(Replace, ShortensALongSearchTextInItsErrorDescription) {
    // Like "ab" by "bbaa" in "aab", with a run of 45 b's for each b.
    const std::string sFind = std::string("a").append(45, 'b');
    const std::string sReplace = std::string(90, 'b') + "aa";
    // The first replacement gives "a", 90 b's and "aa", which starts with the search text again;
    // the next leaves "aa" in front of 45 b's, and so on.
    const std::string sIn = "a" + sFind;
    const std::string description =
        ExpectError(kOutOfMemory, [&] { Replace(sIn, sFind, sReplace); });
    // The 40 bytes kept are the "a" and 39 of the 45 b's.
    EXPECT_EQ(description, "Out of memory: the replacement of \"a" + std::string(39, 'b') +
                               "...\" keeps forming new occurrences.");
}

// A plain transcription of the replacement rule: search from nStart after each replacement.
// Gives nothing when it has not ended after `maxSteps` replacements.
bool LiteralMatchAt(const std::string& text, const std::string& sFind, std::size_t at,
                    std::int32_t bCompare) {
    // Has no bounds check of its own: the caller must make sure that at + sFind.size() does not
    // pass the end of the text, as the loop in LiteralSearch does.
    for (std::size_t i = 0; i < sFind.size(); ++i) {
        char a = text[at + i];
        char b = sFind[i];
        if (bCompare == 1) {
            // Folds A to Z and nothing else, on both sides, to match the case-blind compare that
            // the FindText rows describe.
            a = (a >= 'A' && a <= 'Z') ? static_cast<char>(a - 'A' + 'a') : a;
            b = (b >= 'A' && b <= 'Z') ? static_cast<char>(b - 'A' + 'a') : b;
        }
        if (a != b) {
            return false;
        }
    }
    return true;
}

std::size_t LiteralSearch(const std::string& text, const std::string& sFind, std::size_t from,
                          std::int32_t bCompare) {
    // Adding on the left avoids text.size() - sFind.size(), which would wrap around to a huge
    // unsigned value for a search text longer than the text. A start past the end skips the loop
    // and gives npos.
    for (std::size_t at = from; at + sFind.size() <= text.size(); ++at) {
        if (LiteralMatchAt(text, sFind, at, bCompare)) {
            return at;
        }
    }
    return npos;
}

std::optional<std::string> LiteralReplace(std::string text, const std::string& sFind,
                                          const std::string& sReplace, std::int32_t nStart,
                                          std::int32_t nCount, std::int32_t bCompare,
                                          int maxSteps) {
    // Needs nStart of 1 or more; 0 would turn into the largest size_t.
    const auto start = static_cast<std::size_t>(nStart - 1);
    int made = 0;
    // Both searches begin at `start` and not at `at`, so an occurrence that forms partly in front
    // of the last replacement is found too.
    for (std::size_t at = LiteralSearch(text, sFind, start, bCompare); at != npos;
         at = LiteralSearch(text, sFind, start, bCompare)) {
        // Tested when a further occurrence is already found, so a text that is finished after
        // exactly maxSteps replacements is still given.
        if (made == maxSteps) {
            return std::nullopt;
        }
        text = text.substr(0, at) + sReplace + text.substr(at + sFind.size());
        ++made;
        // Tested after the replacement is made: with nCount 0, made is 1 by now and the loop ends,
        // so one replacement still happens.
        if (nCount != -1 && made >= nCount) {
            break;
        }
    }
    return text;
}

std::string RandomText(std::mt19937& random, std::size_t minLength, std::size_t maxLength) {
    // So few letters make matches, and matches formed by replacements, frequent in short texts.
    // 'A' beside 'a' makes the two compare modes give different results.
    static constexpr char kAlphabet[] = {'a', 'b', 'A'};
    std::uniform_int_distribution<std::size_t> length(minLength, maxLength);
    // The bounds are inclusive and must stay in step with the three letters of kAlphabet.
    std::uniform_int_distribution<int> letter(0, 2);
    std::string text(length(random), ' ');
    for (char& c : text) {
        c = kAlphabet[letter(random)];
    }
    return text;
}

TEST(Replace, GivesWhatTheLiteralRuleGivesOnManySmallInputs) {
    // A fixed seed repeats the same inputs from run to run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(20240611);
    // With texts of 0 to 9 letters, a start of up to 4 also falls past the end of some of them.
    std::uniform_int_distribution<std::int32_t> start(1, 4);
    std::uniform_int_distribution<std::int32_t> count(-1, 3);
    std::uniform_int_distribution<std::int32_t> mode(0, 1);
    int compared = 0;
    for (int i = 0; i < 200000; ++i) {
        const std::string sIn = RandomText(random, 0, 9);
        // At least one letter, since LiteralSearch finds an empty text everywhere and such a draw
        // would just be skipped below.
        const std::string sFind = RandomText(random, 1, 3);
        const std::string sReplace = RandomText(random, 0, 4);
        const std::int32_t nStart = start(random);
        const std::int32_t nCount = count(random);
        const std::int32_t bCompare = mode(random);
        // Replace makes its single pass for these, so the literal rule is no measure for them even
        // where nCount would end it. The table of replacements that hold the search text covers
        // them.
        if (LiteralSearch(sReplace, sFind, 0, bCompare) != npos) {
            continue;  // the literal rule would never end
        }
        const std::optional<std::string> expected =
            LiteralReplace(sIn, sFind, sReplace, nStart, nCount, bCompare, 64);
        if (!expected) {
            continue;  // keeps forming occurrences; the bound is tested on its own
        }
        ++compared;
        // ASSERT rather than EXPECT, so that the first mismatch ends the test and prints its
        // arguments instead of flooding the output with thousands of failures.
        ASSERT_EQ(Replace(sIn, sFind, sReplace, nStart, nCount, bCompare), *expected)
            << "Replace(\"" << sIn << "\", \"" << sFind << "\", \"" << sReplace << "\", " << nStart
            << ", " << nCount << ", " << bCompare << ")";
    }
    // Guards against the two skips above taking over: more than half of the 200,000 draws must
    // really have been compared.
    EXPECT_GT(compared, 100000);
}

// Split, SplitViews and ReadUntil

struct SplitCase {
    const char* name;
    std::string_view sIn;
    std::string_view sDelim;
    // -1 sets no limit; 0 still allows the first cut.
    std::int32_t nLimit;
    // Holds for the first cut alone; the cuts after it are exact.
    std::int32_t bCompare;
    Texts expected;
};

// In "5//3/2" the first cut gives "5" and leaves "/3/2". The next piece is empty, so it is dropped
// with its delimiter and "3/2" closes the list. The first piece is exempt: "/5/3" keeps its
// leading empty text and goes on. In "axbXc" the first cut leaves "bXc", where the exact compare
// finds no "x", although the row asks for case-blind.
const SplitCase kSplitCases[] = {
    {"a kill record gives its four fields", "5/3/5/12", "/", -1, 1, {"5", "3", "5", "12"}},
    {"an empty piece ends the cutting and the rest is the last element",
     "5//3/2",
     "/",
     -1,
     1,
     {"5", "3/2"}},
    {"two fields give two elements", "5/3", "/", -1, 1, {"5", "3"}},
    {"a text without the delimiter gives the empty text and the whole text",
     "53",
     "/",
     -1,
     1,
     {"", "53"}},
    {"the empty text gives two empty texts", "", "/", -1, 1, {"", ""}},
    {"a leading delimiter gives an empty first piece that is kept",
     "/5/3",
     "/",
     -1,
     1,
     {"", "5", "3"}},
    {"a trailing delimiter gives an empty last element", "5/3/", "/", -1, 1, {"5", "3", ""}},
    {"nLimit counts the pieces cut off, the rest comes on top",
     "a/b/c/d",
     "/",
     2,
     1,
     {"a", "b", "c/d"}},
    {"nLimit 1 cuts one piece", "a/b/c/d", "/", 1, 0, {"a", "b/c/d"}},
    {"nLimit 0 still cuts the first piece", "a/b/c/d", "/", 0, 0, {"a", "b/c/d"}},
    {"an empty delimiter gives the whole text as the one element", "a/b", "", -1, 1, {"a/b"}},
    {"a delimiter of several characters is cut as a whole",
     "a<>b<>c",
     "<>",
     -1,
     0,
     {"a", "b", "c"}},
    {"the first piece is cut with the caller's case-blind compare",
     "aXbxc",
     "x",
     -1,
     1,
     {"a", "b", "c"}},
    {"later pieces are cut with the exact compare", "axbXc", "x", -1, 1, {"a", "bXc"}},
    {"an exact first cut does not fold case", "aXb", "x", -1, 0, {"", "aXb"}},
};

TEST(Split, CutsAtTheDelimiterUntilTheFirstEmptyPiece) {
    for (const SplitCase& c : kSplitCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Split(c.sIn, c.sDelim, c.nLimit, c.bCompare), c.expected);
    }
}

TEST(SplitViews, CutsLikeSplitIntoViewsOfTheText) {
    // Kept across the rows on purpose, so that pieces left from one row would show up as a failure
    // in the next.
    std::vector<std::string_view> pieces;
    for (const SplitCase& c : kSplitCases) {
        SCOPED_TRACE(c.name);
        SplitViews(c.sIn, c.sDelim, c.nLimit, c.bCompare, pieces);
        EXPECT_EQ(Texts(pieces.begin(), pieces.end()), c.expected);
        for (const std::string_view piece : pieces) {
            // A view into a temporary copy would have the right bytes for the moment but dangle
            // later; checking the addresses catches that, for empty pieces too.
            EXPECT_TRUE(piece.data() >= c.sIn.data() &&
                        piece.data() + piece.size() <= c.sIn.data() + c.sIn.size());
        }
    }
}

TEST(SplitViews, ReusesTheCallersListWithoutGrowingIt) {
    std::vector<std::string_view> pieces{"left over"};
    SplitViews("1/2/3/4", "/", -1, 1, pieces);
    // The list now has room for at least four pieces and the next call needs two, so an unchanged
    // address shows that the storage was kept.
    const std::string_view* storage = pieces.data();
    SplitViews("5/6", "/", -1, 1, pieces);
    EXPECT_EQ(pieces, (std::vector<std::string_view>{"5", "6"}));
    EXPECT_EQ(pieces.data(), storage);
}

TEST(Split, HasNoLimitOnTheNumberOfPieces) {
    // Ends up as 40,000 ones with 39,999 delimiters, more than the 32,767 elements at which Join
    // stops.
    std::string record = "1";
    for (int i = 1; i < 40000; ++i) {
        record += "/1";
    }
    const Texts pieces = Split(record, "/", -1, 1);
    ASSERT_EQ(pieces.size(), 40000u);
    EXPECT_EQ(pieces.back(), "1");
}

struct ReadUntilCase {
    const char* name;
    std::string sIn;
    std::string_view sDelim;
    std::int32_t bCompare;
    std::string expected;
    std::string expectedRest;
};

TEST(ReadUntil, GivesTheTextBeforeTheDelimiterAndRemovesBoth) {
    // The given text alone does not tell a missing delimiter from one at the start, since both
    // give the empty text. The rest does: "53" stays whole, while "/3" loses its delimiter and
    // becomes "3".
    const ReadUntilCase cases[] = {
        {"the text before the delimiter is given and the rest is left", "5/3", "/", 0, "5", "3"},
        {"a text without the delimiter gives nothing and stays", "53", "/", 0, "", "53"},
        {"a delimiter at the start gives nothing and is removed", "/3", "/", 0, "", "3"},
        {"only the first delimiter is removed", "5/3/2", "/", 0, "5", "3/2"},
        {"a delimiter at the end leaves the empty text", "5/", "/", 0, "5", ""},
        {"an empty delimiter gives nothing and leaves the text", "5/3", "", 0, "", "5/3"},
        {"a delimiter of several characters is removed whole", "ab<>cd", "<>", 0, "ab", "cd"},
        {"a case-blind delimiter is found in any case", "aXb", "x", 1, "a", "b"},
        {"an exact delimiter is found only in its own case", "aXb", "x", 0, "", "aXb"},
    };
    for (const ReadUntilCase& c : cases) {
        SCOPED_TRACE(c.name);
        // ReadUntil shortens the text it is given, and the rows are const, so it works on a copy.
        std::string sIn = c.sIn;
        EXPECT_EQ(ReadUntil(sIn, c.sDelim, c.bCompare), c.expected);
        EXPECT_EQ(sIn, c.expectedRest);
    }
}

// Join, StrReverse and InStrRev

TEST(Join, PutsTheDelimiterBetweenEachTwoElements) {
    struct JoinCase {
        const char* name;
        Texts Source;
        std::string_view sDelim;
        std::string expected;
    };
    // The delimiters number one fewer than the elements, whatever those hold, so three empty
    // elements give "//".
    const JoinCase cases[] = {
        {"three colours are joined with hyphens", {"red", "green", "blue"}, "-", "red-green-blue"},
        {"one element is given as it is", {"red"}, "-", "red"},
        {"empty elements still get their delimiters", {"", "", ""}, "/", "//"},
        {"an empty delimiter runs the elements together", {"a", "b"}, "", "ab"},
        {"a delimiter of several characters stands whole", {"a", "b"}, "7|~", "a7|~b"},
    };
    for (const JoinCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Join(c.Source, c.sDelim), c.expected);
    }
}

TEST(Join, RaisesSubscriptOutOfRangeForAnEmptyList) {
    EXPECT_EQ(ExpectError(kSubscriptOutOfRange, [] { Join({}, "-"); }),
              "Subscript out of range: Join was given an empty list.");
}

TEST(Join, JoinsAsManyElementsAsItsIndexCountsAndNoMore) {
    // 32,767 is the largest signed 16-bit number. With an empty delimiter the size of the result
    // equals the number of elements joined.
    EXPECT_EQ(Join(Texts(32767, "a"), "").size(), 32767u);
    EXPECT_EQ(ExpectError(kOverflow, [] { Join(Texts(32768, "a"), ""); }),
              "Overflow: Join was given more than 32,767 elements.");
}

TEST(StrReverse, GivesTheBytesInTheOppositeOrder) {
    EXPECT_EQ(StrReverse("abc"), "cba");
    EXPECT_EQ(StrReverse(""), "");
    EXPECT_EQ(StrReverse("a"), "a");
    // A character is one byte, so a two-byte letter has its bytes swapped.
    EXPECT_EQ(StrReverse("\xC3\xA9"), "\xA9\xC3");
}

TEST(StrReverse, ReversesUpToThe16BitRangeAndRaisesOverflowBeyond) {
    std::string longest(32767, 'a');
    // A text of equal letters looks the same in both directions, so one different letter at the
    // front shows that it really moved to the back.
    longest.front() = 'x';
    std::string reversed(32767, 'a');
    reversed.back() = 'x';
    EXPECT_EQ(StrReverse(longest), reversed);
    EXPECT_EQ(ExpectError(kOverflow, [] { StrReverse(std::string(32768, 'a')); }),
              "Overflow: StrReverse was given a text of more than 32,767 bytes.");
}

TEST(InStrRev, FindsTheLastOccurrenceEndingBeforeTheSkippedEnd) {
    struct InStrRevCase {
        const char* name;
        std::string_view sIn;
        std::string_view sFind;
        // Counted from the end: nStart - 1 bytes at the end of the text are left out of the
        // search.
        std::int32_t nStart;
        std::int32_t bCompare;
        // Counted from the front, starting at 1, with 0 for "not found".
        std::int32_t expected;
    };
    // With nStart 2, "abcabc" is searched as "abcab", whose last "bc" is at 2; with nStart 4 it is
    // "abc", which still holds that one; with nStart 5 it is "ab", which holds none. In "aaaa" the
    // last "aa" starts at 3, although it overlaps others.
    const InStrRevCase cases[] = {
        {"nStart 1 searches the whole text", "abcabc", "bc", 1, 0, 5},
        {"nStart 2 leaves the last byte out, so the first bc is found", "abcabc", "bc", 2, 0, 2},
        {"nStart 4 leaves exactly room for the first bc", "abcabc", "bc", 4, 0, 2},
        {"nStart 5 leaves no room for a bc", "abcabc", "bc", 5, 0, 0},
        {"nStart 6 leaves one byte", "abcabc", "bc", 6, 0, 0},
        {"nStart past the end finds nothing", "abc", "a", 5, 0, 0},
        {"nStart at the length still searches the first byte", "abc", "a", 3, 0, 1},
        {"overlapping occurrences give the last", "aaaa", "aa", 1, 0, 3},
        {"an empty search text gives 0", "abc", "", 1, 0, 0},
        {"a search text longer than the text gives 0", "ab", "abc", 1, 0, 0},
        {"a missing search text gives 0", "abc", "d", 1, 0, 0},
        {"an exact search does not fold case", "abcABC", "bc", 1, 0, 2},
        {"a case-blind search folds case", "abcABC", "bc", 1, 1, 5},
        {"a case-blind search from nStart", "abcABC", "BC", 2, 1, 2},
        {"a case-blind search without letters is exact", "5/3/5", "/", 1, 1, 4},
    };
    for (const InStrRevCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InStrRev(c.sIn, c.sFind, c.nStart, c.bCompare), c.expected);
    }
}

TEST(InStrRev, RaisesOverflowForATextTooLongToReverse) {
    ExpectError(kOverflow, [] { InStrRev(std::string(32768, 'a'), "a"); });
    // Exactly 32,767 bytes are still accepted, and the match sits in the very first byte, the last
    // place that a search from the end reaches.
    EXPECT_EQ(InStrRev("b" + std::string(32766, 'a'), "b"), 1);
}

// Invalid arguments

TEST(StringHelpers, RaiseInvalidArgumentForANStartBelowOne) {
    // The rows with an empty search text show that nStart is checked before such a text is
    // answered early; with a valid nStart, Replace would leave "abc" unchanged and InStrRev would
    // give 0.
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"Replace with nStart 0", [] { Replace("abc", "b", "x", 0); }},
        {"Replace with a negative nStart", [] { Replace("abc", "b", "x", -5); }},
        {"Replace with nStart 0 and an empty search text", [] { Replace("abc", "", "x", 0); }},
        {"InStrRev with nStart 0", [] { InStrRev("abc", "b", 0); }},
        {"InStrRev with nStart 0 and an empty search text", [] { InStrRev("abc", "", 0); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ExpectError(kInvalidArgument, call),
                  "Invalid argument: nStart must be 1 or more.");
    }
}

TEST(StringHelpers, RaiseInvalidArgumentForACompareModeOtherThanZeroAndOne) {
    // The SplitViews and ReadUntil rows capture these two by reference, so they must be declared
    // before the table and outlive its calls.
    std::vector<std::string_view> pieces;
    std::string text = "a/b";
    // As with nStart, the mode is checked even when an empty search text or delimiter means that
    // nothing would be compared.
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"FindText with mode 2", [] { FindText("abc", "b", 0, 2); }},
        {"Replace with mode 2", [] { Replace("abc", "b", "x", 1, -1, 2); }},
        {"Replace with mode -1 and an empty search text",
         [] { Replace("abc", "", "x", 1, -1, -1); }},
        {"Split with mode 2", [] { Split("a/b", "/", -1, 2); }},
        {"Split with mode 2 and an empty delimiter", [] { Split("a/b", "", -1, 2); }},
        {"SplitViews with mode -1", [&] { SplitViews("a/b", "/", -1, -1, pieces); }},
        {"ReadUntil with mode 2", [&] { ReadUntil(text, "/", 2); }},
        {"InStrRev with mode 2", [] { InStrRev("abc", "b", 1, 2); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ExpectError(kInvalidArgument, call),
                  "Invalid argument: the compare mode must be 0 or 1.");
    }
    // The failed ReadUntil call must raise before it cuts anything off its argument.
    EXPECT_EQ(text, "a/b");
}

}  // namespace
}  // namespace zrk
