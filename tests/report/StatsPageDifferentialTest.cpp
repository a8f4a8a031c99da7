// Compares the stats page with its plain step-by-step construction on many generated inputs.
#include <gtest/gtest.h>

#include <random>
#include <span>
#include <string>
#include <vector>

#include "report/CompiledRowTemplate.h"
#include "report/RowTemplate.h"
#include "report/StatsBlock.h"
#include "report/StatsBlockWriter.h"
#include "report/TypeRepeatMarker.h"
#include "tests/report/LiteralStatsPage.h"
#include "tests/report/StatsTestSupport.h"
#include "tests/support/TempFolder.h"
#include "text/StringHelpers.h"

namespace zrk {
namespace {

// Type texts: codes, near-codes that are unknown, the mark itself and the empty text.
const std::vector<std::string> kTypePieces = {"1",  "3",   "5",  "05", " 5", "61524", "",  "99",
                                              "34", "abc", "u1", "0",  "36", "98",    "2", "4"};
// Template pieces: every placeholder, pieces that complete one across a join, and markup.
const std::vector<std::string> kTemplatePieces = {"%1",   "%2",    "%3", "%4", "%",   "%%",
                                                  "1",    "2",     "3",  "4",  "%20", "<stats>",
                                                  "<td>", "</td>", "x",  " "};
// Single characters, for texts dense in placeholders and their parts.
const std::vector<std::string> kPlaceholderCharacters = {"%", "1", "2", "3", "4", "x"};
// "%" and "2" are separate pieces, so an alias can hold a placeholder that is whole or one that
// forms when two pieces are joined. "%1" makes the alias hold the very placeholder it is put in
// for.
const std::vector<std::string> kAliasPieces = {"Kestrel", "%1", "%2", "%3", "%",
                                               "2",       "1",  " ",  "%20"};
// Page pieces: markers and their parts, and placeholders that the page keeps as they are.
const std::vector<std::string> kPagePieces = {"<stats>", "<Stats>", "<p>", "stats>", "<",
                                              "a",       "%",       "%2",  "2",      "%1"};
// Texts a row may be given: the system's own kinds, and digits and signs that come close to
// forming a placeholder but cannot.
const std::vector<std::string> kLabels = {"Blaster", "Unknown Type", "Weapon:", "5", "0", "x"};
// The captions are here because the header row puts them where other rows have numbers. "1" is
// allowed as a number text but is missing from the labels, where it could complete a "%1".
const std::vector<std::string> kNumberTexts = {" 12", " 0", "-3", "Kills:", "Deaths:", "1", "5"};

// Makes the inputs for one seed. Every draw advances the same random engine, so the order of calls
// is part of the input: adding or moving a draw changes everything generated after it for that
// seed.
class Generator {
public:
    explicit Generator(unsigned seed) : m_random(seed) {}

    // Both ends can be drawn, and low must not be above high.
    int number(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_random); }

    // Needs at least one piece, since an empty list would ask for a number between 0 and -1. The
    // reference returned points into the list and stays valid for as long as the list does.
    const std::string& pick(std::span<const std::string> pieces) {
        return pieces[static_cast<std::size_t>(number(0, static_cast<int>(pieces.size()) - 1))];
    }

    // Joins between 0 and `most` pieces, so the empty text is among the results. Pieces may
    // repeat, and their edges can form placeholders or markers that no single piece contains.
    std::string joined(std::span<const std::string> pieces, int most) {
        std::string text;
        for (int n = number(0, most); n > 0; --n) {
            text += pick(pieces);
        }
        return text;
    }

    // Mostly small counts, now and then one near the 16-bit limit.
    std::int16_t count16() {
        // Both ranges fit into 16 bits, so the cast loses nothing.
        return static_cast<std::int16_t>(chance(0.1) ? number(0, 32767) : number(0, 20));
    }

    // Values in braces are evaluated from left to right, which keeps the three draws in a fixed
    // order.
    WeaponTally tally16() { return {count16(), count16(), count16()}; }

    // Makes a result with up to mostItems type texts and random counters. The counters are not
    // derived from the items, since the block just prints them; with 0 the column is empty but the
    // counters are still drawn.
    ScanResult scanResult(int mostItems) {
        ScanResult result = testing::ResultWithTypes({});
        for (int n = number(0, mostItems); n > 0; --n) {
            result.type.push_back(pick(kTypePieces));
        }
        // The count has to match the column, because rows are made for the counted entries alone.
        result.nItemCount = static_cast<std::int16_t>(result.type.size());
        for (auto& tally : result.ObjectiveTally) {
            tally = count16();
        }
        for (std::size_t i = 0; i < kWeaponCount; ++i) {
            result.weaponTallies[i] = tally16();
        }
        // Code 34 counts past the 16-bit range.
        result.weaponTallies[WeaponIndex(34)] = {number(0, 100000), number(0, 100000),
                                                 number(0, 100000)};
        result.UnknownTally = tally16();
        result.nTotalKills = count16();
        result.nTotalDeaths = count16();
        result.nTotalSuicides = count16();
        return result;
    }

    const std::string& numberText() { return pick(kNumberTexts); }

private:
    std::mt19937 m_random;
};

std::string CaseName(unsigned seed, const std::string& sRowTemplate) {
    return "seed " + std::to_string(seed) + ", template \"" + sRowTemplate + "\"";
}

// Checks three things for each seed: the block, the marks left in the type column, and the page.
// Building marks the column in place, so each construction gets its own copy of the same result
// and the marks can be compared separately.
TEST(StatsPageDifferential, MarksTheSameTypesAndBuildsTheSameBlockAsThePlainSteps) {
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        // A new generator for each seed lets a single failing seed be run again without the ones
        // before it.
        Generator generate(seed);
        const ScanResult result = generate.scanResult(40);
        const std::string sRowTemplate = generate.joined(kTemplatePieces, 8);
        SCOPED_TRACE(CaseName(seed, sRowTemplate));

        ScanResult fast = result;
        ScanResult literal = result;
        const std::string block = testing::StatsBlockOf(fast, sRowTemplate);
        // Ends the test at the first difference, so that one fault does not report thousands of
        // seeds.
        ASSERT_EQ(block, testing::LiteralBuildStatsBlock(literal, sRowTemplate));
        ASSERT_EQ(fast.type, literal.type);

        const std::string page = generate.joined(kPagePieces, 6);
        SCOPED_TRACE("page \"" + page + "\"");
        const std::string literalPage = testing::LiteralInsertStatsBlock(page, block);
        // Compares two slow constructions with each other: for a framed block, cutting the page at
        // its markers must give the same text as the general replacement.
        ASSERT_EQ(testing::PageWithBlockAtEachMarker(page, block), literalPage);

        // Starts from the unmarked column, so the comparison of types below shows that building
        // the page does the marking itself.
        ScanResult forPage = result;
        ASSERT_EQ(BuildStatsPage(forPage, sRowTemplate, page), literalPage);
        ASSERT_EQ(forPage.type, literal.type);
    }
}

TEST(StatsPageDifferential, BuildsTheSameBlockForALongLogOfDistinctTexts) {
    Generator generate(7);
    // No items are drawn here, just the counters; the loop below fills the column.
    ScanResult result = generate.scanResult(0);
    for (int i = 0; i < 600; ++i) {
        // About half of the texts carry their own index and are nearly all different, which gives
        // several hundred rows of unknown types. The rest come from the short list and repeat
        // often.
        result.type.push_back(generate.chance(0.5) ? std::string("u").append(std::to_string(i))
                                                   : generate.pick(kTypePieces));
    }
    result.nItemCount = static_cast<std::int16_t>(result.type.size());
    // The first template is ordinary markup. In the second, the "%" that ends one row and the "2"
    // that begins the next form a "%2" at each join. The third does the same and also carries the
    // page marker into every row.
    for (const std::string sRowTemplate :
         {"<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>", "2%1%3%", "%20<stats>%4%"}) {
        SCOPED_TRACE(sRowTemplate);
        ScanResult literal = result;
        ScanResult fast = result;
        ScanResult forPage = result;
        const std::string block = testing::LiteralBuildStatsBlock(literal, sRowTemplate);
        EXPECT_EQ(testing::StatsBlockOf(fast, sRowTemplate), block);
        // The second marker stands directly behind a "%" of the page, which must come through
        // unchanged.
        EXPECT_EQ(BuildStatsPage(forPage, sRowTemplate, "<p><stats></p>%<stats>"),
                  "<p>" + block + "</p>%" + block);
    }
}

// Joining up to two pieces gives near misses such as "5", "05" and "15", along with many empty
// texts and repeats, in columns of up to 400 entries.
TEST(StatsPageDifferential, MarksLikeTheDoubleLoopOnLongColumns) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Generator generate(seed);
        std::vector<std::string> types;
        for (int n = generate.number(0, 400); n > 0; --n) {
            types.push_back(generate.joined(kTypePieces, 2));
        }
        std::vector<std::string> literal = types;
        // Both functions overwrite the vector they are given, so the second column has to be
        // copied before this call.
        MarkDuplicateTypes(types);
        testing::LiteralMarkDuplicateTypes(literal);
        ASSERT_EQ(types, literal);
    }
}

// Texts made of the parts of a marker, so that many of them complete markers with the page.
const std::vector<std::string> kMarkerPieces = {"<stats>",  "<",      "<st", "stats", "s>",
                                                ">",        "ats>",   "x",   "<stat", "tats>",
                                                "<center>", "<stats", "ats"};

// Every block opens with "<center>" and closes with "</h4>", whatever lies between; the page is
// cut at its markers for such a block, and for the blocks built from templates of marker parts.
TEST(StatsPageDifferential, InsertsEveryFramedBlockAsTheReplacementDoes) {
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        Generator generate(seed);
        const std::string page = generate.joined(kMarkerPieces, 6);
        // The frame keeps the block from completing a marker with the page: no marker contains
        // "<c" or "4>", so none can run across either edge. Markers that lie wholly inside the
        // block remain possible.
        const std::string block = "<center>" + generate.joined(kMarkerPieces, 4) + "</h4>";
        // Half of the templates also show the label, so rows can be told apart; the others repeat
        // the same text in every row.
        const std::string sRowTemplate =
            generate.joined(kMarkerPieces, 3) + (generate.chance(0.5) ? "%1" : "");
        SCOPED_TRACE("seed " + std::to_string(seed) + ", page \"" + page + "\", block \"" + block +
                     "\", template \"" + sRowTemplate + "\"");
        ASSERT_EQ(testing::PageWithBlockAtEachMarker(page, block),
                  testing::LiteralInsertStatsBlock(page, block));

        ScanResult forPage = generate.scanResult(3);
        // Taken before the page is built, while the column is still unmarked.
        ScanResult literal = forPage;
        ASSERT_EQ(BuildStatsPage(forPage, sRowTemplate, page),
                  testing::LiteralInsertStatsBlock(
                      page, testing::LiteralBuildStatsBlock(literal, sRowTemplate)));
    }
}

// Rows appended one at a time behind text of their own, each prepared from its template when it
// is appended, against the plain steps.
TEST(StatsPageDifferential, AppendsRowsLikeThePlainStepsForAnyTemplate) {
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        Generator generate(seed);
        // Even seeds use whole placeholders and markup. Odd seeds use single characters, where
        // placeholders form mostly by chance, within a row and across the join of two rows.
        const auto& pieces = seed % 2 == 0 ? kTemplatePieces : kPlaceholderCharacters;
        const std::string before = generate.joined(pieces, 4);
        std::string text = before;
        std::string literal;
        // The writer is made when the text already holds `before`, and it must treat that part as
        // outside the block. If `before` ends in "%" and the first row begins with "2", no "%2"
        // may be filled there, so the plain steps run on a string without `before`.
        StatsBlockWriter writer(text);
        const std::string sRowTemplate = generate.joined(pieces, 6);
        SCOPED_TRACE(CaseName(seed, sRowTemplate) + ", text \"" + before + "\" before the block");
        for (int row = generate.number(1, 10); row > 0; --row) {
            // These references point into the lists at the top, so later draws do not disturb
            // them.
            const std::string& label = generate.pick(kLabels);
            const std::string& t2 = generate.numberText();
            const std::string& t3 = generate.numberText();
            const std::string& t4 = generate.numberText();
            SCOPED_TRACE("label \"" + label + "\", texts \"" + t2 + "\", \"" + t3 + "\", \"" + t4 +
                         "\"");
            testing::LiteralAppendStatsRow(literal, sRowTemplate, label, t2, t3, t4);
            // The compiled template is a temporary that lives to the end of this statement, long
            // enough for the row to be prepared and appended.
            writer.appendRow(StatsRow(CompiledRowTemplate(sRowTemplate), label, t2, t3, t4));
            // Comparing after each row shows the first row that differs, before later fills can
            // hide where the difference began.
            ASSERT_EQ(text, before + literal);
        }
    }
}

// Rows prepared once from one compiled template and appended again and again, as the block's
// rows of unknown types are, into a block that stands behind text of its own.
TEST(StatsPageDifferential, AppendsPreparedRowsAgainAndAgainLikeThePlainSteps) {
    struct RowTexts {
        std::string label, t2, t3, t4;
    };
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        Generator generate(seed);
        const auto& pieces = seed % 2 == 0 ? kTemplatePieces : kPlaceholderCharacters;
        const std::string before = generate.joined(pieces, 3);
        std::string literal;
        std::string text = before;
        const std::string sRowTemplate = generate.joined(pieces, 6);
        // Compiled once per seed and used for all the rows below, unlike the test above, which
        // compiles for each append.
        const CompiledRowTemplate compiled(sRowTemplate);
        std::vector<RowTexts> texts;
        for (int n = generate.number(1, 3); n > 0; --n) {
            texts.push_back({generate.pick(kLabels), generate.numberText(), generate.numberText(),
                             generate.numberText()});
        }
        // The rows are prepared after `texts` has reached its final size, so the strings they were
        // given do not move any more.
        std::vector<StatsRow> rows;
        for (const RowTexts& t : texts) {
            rows.emplace_back(compiled, t.label, t.t2, t.t3, t.t4);
        }
        SCOPED_TRACE(CaseName(seed, sRowTemplate) + ", text \"" + before + "\" before the block");
        StatsBlockWriter writer(text);
        for (int row = generate.number(1, 12); row > 0; --row) {
            // The same prepared row can come several times in a row or after a different one. What
            // it fills at the join depends on how the block ends at that moment, so nothing from
            // an earlier append may stick to it.
            const std::size_t pick =
                static_cast<std::size_t>(generate.number(0, static_cast<int>(rows.size()) - 1));
            const RowTexts& t = texts[pick];
            SCOPED_TRACE("label \"" + t.label + "\", texts \"" + t.t2 + "\", \"" + t.t3 + "\", \"" +
                         t.t4 + "\"");
            testing::LiteralAppendStatsRow(literal, sRowTemplate, t.label, t.t2, t.t3, t.t4);
            writer.appendRow(rows[pick]);
            ASSERT_EQ(text, before + literal);
        }
    }
}

// One file name is rewritten for every seed, so a text kept from an earlier read would show up as
// a difference.
TEST(StatsPageDifferential, BuildsTheSameSummaryRowAsThePlainSteps) {
    testing::TempFolder folder;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        Generator generate(seed);
        const ScanResult result = generate.scanResult(0);
        const std::string templateText = generate.joined(kTemplatePieces, 8);
        const std::string alias = generate.joined(kAliasPieces, 3);
        // In about 3 of 10 seeds the row can already hold text with open placeholders, which the
        // fill must treat like those of the new copy.
        const std::string earlier = generate.chance(0.3) ? generate.joined(kTemplatePieces, 4) : "";
        SCOPED_TRACE(CaseName(seed, templateText) + ", alias \"" + alias + "\"");

        const std::string path = folder.write("row.html", templateText);
        const std::string read = LoadRowTemplate(path);
        // Blanks at either end of the line are dropped by the read, so those templates are left
        // out. The pieces hold no comma, quote or line end, which makes the rest a single item.
        if (!templateText.starts_with(' ') && !templateText.ends_with(' ')) {
            ASSERT_EQ(read, templateText) << "a one-line template is taken as written";
        }
        std::string sSummaryRow = earlier;
        BuildSummaryRow(sSummaryRow, path, alias, result);
        // The plain steps get the text as it was read and not the one that was written, so this
        // compares the filling alone.
        ASSERT_EQ(sSummaryRow, testing::LiteralSummaryRow(earlier, read, alias, result));
        ASSERT_EQ(LoadRowTemplate(path), read);
    }
}

}  // namespace
}  // namespace zrk
