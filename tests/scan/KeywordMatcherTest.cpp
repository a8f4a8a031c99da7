// Tests of the one-pass search for the objective keywords against the thirteen plain
// case-blind searches it stands for, on chosen texts and on many generated ones.
#include "scan/KeywordMatcher.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "scan/ScanItem.h"
#include "scan/ScanResult.h"
#include "tests/support/RowName.h"
#include "text/StringHelpers.h"

namespace zrk {
namespace {

using namespace std::string_literals;
using testing::PrintTo;

/// What the thirteen separate tests find: each keyword searched for on its own, from the
/// first byte, with A to Z folded.
std::uint32_t LiteralKeywordsIn(std::string_view text) {
    std::uint32_t found = 0;
    for (std::size_t i = 0; i < kObjectiveCount; ++i) {
        if (FindText(text, kObjectiveKeywords[i], 0, kTextCompare) != std::string_view::npos) {
            found |= std::uint32_t{1} << i;
        }
    }
    return found;
}

/// The names of the keywords in `keywords`, for failure messages.
std::string KeywordNames(std::uint32_t keywords) {
    std::string names;
    for (std::size_t i = 0; i < kObjectiveCount; ++i) {
        if ((keywords >> i & 1u) != 0) {
            names += names.empty() ? "" : " ";
            names += kObjectiveKeywords[i];
        }
    }
    return names.empty() ? "none" : names;
}

/// `text` with every byte outside printable ASCII written as \xNN, for failure messages.
std::string Shown(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            shown += c;
        } else {
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xF];
        }
    }
    return shown;
}

/// Expects the matcher to find in `text` exactly what the plain searches find.
::testing::AssertionResult FindsWhatThePlainSearchesFind(std::string_view text) {
    const std::uint32_t expected = LiteralKeywordsIn(text);
    const std::uint32_t found = FindObjectiveKeywords(text);
    if (found == expected) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "in \"" << Shown(text) << "\" (" << text.size() << " bytes) the matcher finds "
           << KeywordNames(found) << ", the plain searches " << KeywordNames(expected);
}

constexpr std::uint32_t Bit(Objective objective) {
    return std::uint32_t{1} << static_cast<std::size_t>(objective);
}

struct MatcherCase {
    const char* name;
    std::string text;
    std::uint32_t keywords;
};

class FindObjectiveKeywordsTest : public ::testing::TestWithParam<MatcherCase> {};

TEST_P(FindObjectiveKeywordsTest, FindsTheKeywordsOfTheText) {
    const MatcherCase& row = GetParam();
    EXPECT_EQ(KeywordNames(FindObjectiveKeywords(row.text)), KeywordNames(row.keywords));
    EXPECT_TRUE(FindsWhatThePlainSearchesFind(row.text));
}

const MatcherCase kMatcherCases[] = {
    {"an empty text holds no keyword", "", 0},
    {"a text of one letter holds no keyword", "f", 0},
    {"a keyword cut short by the end of the text does not count", "FlagCa", 0},
    {"FlagCarKill holds no FlagCap", "FlagCarKill", Bit(Objective::FlagCarKill)},
    {"a keyword that starts inside a cut-short one counts", "FlagCaFlagCap",
     Bit(Objective::FlagCap)},
    {"a keyword behind the start of another counts", "BountyBountyTar", Bit(Objective::BountyTar)},
    {"the three bounty keywords one after the other all count", "BountyTarBountystandBountybonus",
     Bit(Objective::BountyTar) | Bit(Objective::Bountystand) | Bit(Objective::Bountybonus)},
    {"the five flag keywords that share their first letters all count",
     "flagcarkill flagdef flagasst flagret flagcap",
     Bit(Objective::FlagCarKill) | Bit(Objective::FlagDef) | Bit(Objective::FlagAsst) |
         Bit(Objective::FlagRet) | Bit(Objective::FlagCap)},
    {"GenDes and GenDef differ in their last letter only", "GENDEF", Bit(Objective::GenDef)},
    {"RabbitFlag holds no keyword that starts with Flag", "RabbitFlag", Bit(Objective::RabbitFlag)},
    {"a keyword inside a word counts", "xxVehicleDesxx", Bit(Objective::VehicleDes)},
    {"a letter with bit 7 set is no keyword letter", "Fl\xE1gCap", 0},
    {"the byte that differs from a capital in bit 5 only is its small letter", "fLAGcAP",
     Bit(Objective::FlagCap)},
    {"a control character inside a keyword breaks it, since the clean-up comes first",
     "Flag\x10"
     "Cap",
     0},
    {"a NUL byte is an ordinary byte", "FlagCap\0"s, Bit(Objective::FlagCap)},
    {"a cut-short keyword followed by NUL bytes does not count", "FlagCa\0\0"s, 0},
    {"every keyword at once is found",
     "FlagCarKill FlagDef FlagAsst FlagRet GenDes GenDef GenRep BountyTar Bountystand "
     "Bountybonus RabbitFlag VehicleDes FlagCap",
     (std::uint32_t{1} << kObjectiveCount) - 1},
};

INSTANTIATE_TEST_SUITE_P(Rows, FindObjectiveKeywordsTest, ::testing::ValuesIn(kMatcherCases),
                         testing::RowNameOfParam());

/// Draws from a Mersenne twister by plain modulo, so that a seed gives the same texts with
/// every standard library.
class Draw {
public:
    explicit Draw(unsigned seed) : m_engine(seed) {}

    std::size_t below(std::size_t bound) { return m_engine() % bound; }
    bool oneIn(std::size_t chances) { return below(chances) == 0; }
    std::string_view keyword() { return kObjectiveKeywords[below(kObjectiveCount)]; }

    /// `text` with the case of each letter drawn.
    std::string anyCase(std::string_view text) {
        std::string cased(text);
        for (char& c : cased) {
            c = static_cast<char>(oneIn(2) ? c | 0x20 : c & ~0x20);
        }
        return cased;
    }

private:
    std::mt19937 m_engine;
};

/// The four case patterns every keyword is tried in, and one drawn.
std::vector<std::string> CasePatterns(std::string_view keyword, Draw& draw) {
    std::string small(keyword);
    std::string capitals(keyword);
    for (std::size_t i = 0; i < keyword.size(); ++i) {
        small[i] = static_cast<char>(small[i] | 0x20);
        capitals[i] = static_cast<char>(capitals[i] & ~0x20);
    }
    return {std::string(keyword), small, capitals, draw.anyCase(keyword)};
}

TEST(FindObjectiveKeywordsTest, FindsEachKeywordInEveryCasePatternAtEveryOffset) {
    // The search tests 16 positions at a time in stretches of 64, and the last bytes of a text
    // in a padded copy: every offset of a keyword within those, and texts that end with it,
    // just after it or a few blocks later, cover each way a keyword meets their edges.
    Draw draw(20261222);
    const std::size_t trailing[] = {0, 1, 2, 7, 8, 15, 16, 17, 31, 63, 64, 65, 80};
    for (const std::string_view keyword : kObjectiveKeywords) {
        for (const std::string& cased : CasePatterns(keyword, draw)) {
            for (std::size_t offset = 0; offset <= 140; ++offset) {
                for (const std::size_t after : trailing) {
                    const std::string text =
                        std::string(offset, 'x') + cased + std::string(after, '.');
                    ASSERT_TRUE(FindsWhatThePlainSearchesFind(text));
                }
            }
        }
    }
}

/// A piece of a generated text: a keyword or part of one in any case, or bytes around them.
std::string DrawPiece(Draw& draw) {
    const std::string_view keyword = draw.keyword();
    switch (draw.below(8)) {
        case 0:
        case 1:
            return draw.anyCase(keyword);
        case 2:
            // A prefix that runs into whatever follows, often another keyword.
            return draw.anyCase(keyword.substr(0, 1 + draw.below(keyword.size())));
        case 3:
            return draw.anyCase(keyword.substr(draw.below(keyword.size())));
        case 4:
            // Letters of the keywords in no order.
            return std::string(1, draw.anyCase(keyword)[draw.below(keyword.size())]);
        case 5:
            return std::string(1, static_cast<char>(draw.below(256)));
        case 6:
            return std::string(1 + draw.below(3), ' ');
        default:
            return std::string(1, "\x08\x0B\x0C\x10\x11\t\r\n"[draw.below(8)]);
    }
}

/// A text of about `length` bytes of drawn pieces.
std::string DrawText(Draw& draw, std::size_t length) {
    std::string text;
    while (text.size() < length) {
        text += DrawPiece(draw);
    }
    return text;
}

/// Mostly short texts, the length of kill-log items, and now and then one of a few
/// kilobytes, the length of a chat line.
std::size_t DrawLength(Draw& draw) {
    return draw.oneIn(20) ? draw.below(4096) : draw.below(200);
}

TEST(FindObjectiveKeywordsTest, FindsWhatTheThirteenPlainSearchesFindInGeneratedTexts) {
    Draw draw(7);
    for (int i = 0; i < 30000; ++i) {
        const std::string text = DrawText(draw, DrawLength(draw));
        ASSERT_TRUE(FindsWhatThePlainSearchesFind(text)) << "text " << i;
    }
}

TEST(FindObjectiveKeywordsTest, FindsWhatThePlainSearchesFindAtTheEndOfTextsOfEveryLength) {
    // A text of every length up to a few blocks past the padded copy, ending in each keyword
    // cut at each place: the last bytes are where reading past the end would show.
    Draw draw(11);
    for (std::size_t length = 0; length <= 300; ++length) {
        for (const std::string_view keyword : kObjectiveKeywords) {
            for (std::size_t cut = 1; cut <= keyword.size(); ++cut) {
                std::string text = DrawText(draw, length);
                text += draw.anyCase(keyword.substr(0, cut));
                ASSERT_TRUE(FindsWhatThePlainSearchesFind(text));
            }
        }
    }
}

/// The clean-up step by step: the pair U+0010 U+000B, then each of the five control
/// characters, each removed over the whole text until none is left.
std::string CleanedStepByStep(std::string_view item) {
    std::string text(item);
    for (const std::string_view sequence : {"\x10\x0B", "\x08", "\x11", "\x10", "\x0B", "\x0C"}) {
        text = Replace(text, sequence, "");
    }
    return text;
}

TEST(ScanItemTest, CountsTheKeywordsOfTheCleanedItemAsTheThirteenPlainSearchesDo) {
    // Items with control characters inside and around their keywords: each keyword's tally
    // gains 1 for each item whose cleaned text holds it, however often.
    Draw draw(3);
    ScanResult result;
    std::array<std::int16_t, kObjectiveCount> expected{};
    for (int i = 0; i < 20000; ++i) {
        std::string item = DrawText(draw, DrawLength(draw));
        // A "/" would make the item a kill record, which this test is not about.
        std::erase(item, '/');
        const std::uint32_t keywords = LiteralKeywordsIn(CleanedStepByStep(item));
        for (std::size_t k = 0; k < kObjectiveCount; ++k) {
            expected[k] = static_cast<std::int16_t>(expected[k] + (keywords >> k & 1u));
        }
        ScanItem(result, item);
        ASSERT_EQ(result.ObjectiveTally, expected)
            << "after item " << i << ": \"" << Shown(item) << "\"";
    }
}

}  // namespace
}  // namespace zrk
