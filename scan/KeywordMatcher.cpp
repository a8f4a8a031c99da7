// Finding which objective keywords an item holds in one pass: sixteen positions at a time are
// tested for the first two letters of a keyword still missing, and only the positions that
// pass are compared with the keywords that begin with those letters.
#include "scan/KeywordMatcher.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "scan/ScanResult.h"
#include "text/ByteScan.h"

namespace zrk {

namespace {

static_assert(kObjectiveCount <= 32, "the keyword sets are 32-bit masks");
constexpr std::uint32_t kAllKeywords = (std::uint32_t{1} << kObjectiveCount) - 1;

// Every keyword is made of ASCII letters, and a small letter is its capital with bit 5 set.
// A text byte with bit 5 set is therefore a small keyword letter exactly when the byte is
// that letter in either case, and no other byte becomes one: folding by this bit is the
// case-blind compare of A to Z and nothing else.
constexpr unsigned char kFoldBit = 0x20;

constexpr bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr unsigned char Folded(char c) {
    return static_cast<unsigned char>(static_cast<unsigned char>(c) | kFoldBit);
}

static_assert(std::all_of(kObjectiveKeywords.begin(), kObjectiveKeywords.end(),
                          [](std::string_view keyword) {
                              return keyword.size() >= 2 &&
                                     std::all_of(keyword.begin(), keyword.end(), IsAsciiLetter);
                          }),
              "the folding and the two-letter test need keywords of two letters or more");

static_assert(std::all_of(kObjectiveKeywords.begin(), kObjectiveKeywords.end(),
                          [](std::string_view keyword) {
                              return keyword.size() <= kByteBlockSize;
                          }),
              "a keyword is compared with one block");

/// A keyword as a folded block of the text is compared with it: its letters, folded, and the
/// bytes they take. An empty pattern compares equal everywhere and stands for no keyword.
struct KeywordPattern {
    ByteBlock letters{};
    ByteBlock taken{};
    std::uint32_t keyword = 0;  ///< the keyword's bit, 0 for an empty pattern
};

KeywordPattern PatternOf(std::size_t index) {
    const std::string_view keyword = kObjectiveKeywords[index];
    KeywordPattern pattern;
    for (std::size_t i = 0; i < keyword.size(); ++i) {
        pattern.letters[i] = Folded(keyword[i]);
        pattern.taken[i] = 0xFF;
    }
    pattern.keyword = std::uint32_t{1} << index;
    return pattern;
}

/// How many bytes a comparison at a position reads, that position included.
constexpr std::size_t kPatternReach = kByteBlockSize;

/// Keywords are grouped by their first letter, folded and taken modulo 32, which tells the
/// 26 letters apart.
constexpr std::size_t GroupOf(char c) {
    return Folded(c) % 32;
}

constexpr std::size_t kLargestGroup = [] {
    std::array<std::size_t, 32> sizes{};
    for (const std::string_view keyword : kObjectiveKeywords) {
        ++sizes[GroupOf(keyword[0])];
    }
    return *std::max_element(sizes.begin(), sizes.end());
}();

using KeywordGroup = std::array<KeywordPattern, kLargestGroup>;

/// The patterns of the keywords of each first letter, filled up with empty patterns so that
/// every position that passes the test is compared with the same number, without a branch.
const std::array<KeywordGroup, 32> kGroups = [] {
    std::array<KeywordGroup, 32> groups{};
    std::array<std::size_t, 32> sizes{};
    for (std::size_t i = 0; i < kObjectiveCount; ++i) {
        const std::size_t group = GroupOf(kObjectiveKeywords[i][0]);
        groups[group][sizes[group]++] = PatternOf(i);
    }
    return groups;
}();

/// The first two letters of one or more keywords, folded, and the bits of those keywords.
struct LetterPair {
    unsigned char first = 0;
    unsigned char second = 0;
    std::uint32_t keywords = 0;
};

/// The letter pairs that begin keywords, each once, in the first `count` places.
struct LetterPairs {
    std::array<LetterPair, kObjectiveCount> pairs{};
    std::size_t count = 0;
};

constexpr LetterPairs kLetterPairs = [] {
    LetterPairs found;
    for (std::size_t i = 0; i < kObjectiveCount; ++i) {
        const unsigned char first = Folded(kObjectiveKeywords[i][0]);
        const unsigned char second = Folded(kObjectiveKeywords[i][1]);
        std::size_t pair = 0;
        while (pair < found.count &&
               (found.pairs[pair].first != first || found.pairs[pair].second != second)) {
            ++pair;
        }
        if (pair == found.count) {
            found.pairs[found.count++] = {first, second, 0};
        }
        found.pairs[pair].keywords |= std::uint32_t{1} << i;
    }
    return found;
}();

constexpr std::size_t kPairCount = kLetterPairs.count;

/// A long text is searched in stretches of 64 positions, one bit each in a 64-bit mask,
/// tested a block at a time, so that the positions that pass are compared with few branches
/// between; the last positions, and a short text, a block at a time.
constexpr std::size_t kLongStretch = 64;
constexpr std::size_t kShortStretch = kByteBlockSize;

/// Each position that passes is compared in place, so the bytes from a stretch's start to
/// here must be readable.
constexpr std::size_t ReachOf(std::size_t stretch) {
    return stretch + kPatternReach;
}

/// The keywords found at `at`, where kPatternReach bytes are readable.
std::uint32_t KeywordsAt(const char* at) {
    const ByteBlock text = LoadByteBlock(at) | kFoldBit;
    std::uint32_t found = 0;
#pragma GCC unroll 16
    for (const KeywordPattern& pattern : kGroups[GroupOf(at[0])]) {
        const bool equal = MarkedBits(((text ^ pattern.letters) & pattern.taken) == ByteBlock{}) ==
                           (std::uint32_t{1} << kByteBlockSize) - 1;
        // Without a branch: whether a position that passed the test is a keyword is as good
        // as unforeseeable.
        found |= pattern.keyword & (0u - static_cast<std::uint32_t>(equal));
    }
    return found;
}

/// The letters of each pair, sixteen copies of each, to compare a block with.
struct PairLetters {
    std::array<ByteBlock, kPairCount> first;
    std::array<ByteBlock, kPairCount> second;
};

/// The letters of every pair, as a search starts; copied rather than built for each text.
const PairLetters kPairLetters = [] {
    PairLetters letters{};
    for (std::size_t pair = 0; pair < kPairCount; ++pair) {
        letters.first[pair] = RepeatedByte(kLetterPairs.pairs[pair].first);
        letters.second[pair] = RepeatedByte(kLetterPairs.pairs[pair].second);
    }
    return letters;
}();

/// The search of one text: the keywords found so far, and the letter pairs of those still
/// missing. A pair whose keywords are all found is set to zero bytes, which no folded byte
/// equals, so the test passes fewer positions as keywords are found.
class KeywordSearch {
public:
    KeywordSearch() : m_letters(kPairLetters) {}

    /// Tests the positions from `at` on, `count` of them rounded up to whole stretches of
    /// `kStretch`, where ReachOf(kStretch) bytes are readable from every stretch's start, and
    /// compares those that pass. Gives true once every keyword is found.
    template <std::size_t kStretch>
    bool searchStretches(const char* at, std::size_t count) {
        static_assert(kStretch % kByteBlockSize == 0 && kStretch <= 64);
        for (const char* const end = at + count; at < end; at += kStretch) {
            std::uint64_t positions = 0;
#pragma GCC unroll 4
            for (std::size_t block = 0; block < kStretch; block += kByteBlockSize) {
                positions |= std::uint64_t{passingPositions(at + block)} << block;
            }
            if (positions == 0) {
                continue;
            }
            const std::uint32_t before = m_found;
            for (; positions != 0; positions &= positions - 1) {
                m_found |= KeywordsAt(at + std::countr_zero(positions));
            }
            if (m_found != before) {
                if (m_found == kAllKeywords) {
                    return true;
                }
                retire(m_found & ~before);
            }
        }
        return false;
    }

    std::uint32_t found() const {
        return m_found;
    }

private:
    /// The positions of the block at `at` that pass the test of the letter pairs, as bits.
    std::uint32_t passingPositions(const char* at) const {
        const ByteBlock first = LoadByteBlock(at) | kFoldBit;
        const ByteBlock second = LoadByteBlock(at + 1) | kFoldBit;
        ByteMarks passed{};
#pragma GCC unroll 16
        for (std::size_t pair = 0; pair < kPairCount; ++pair) {
            passed |= (first == m_letters.first[pair]) & (second == m_letters.second[pair]);
        }
        return MarkedBits(passed);
    }

    /// Stops testing the letter pairs of `found`, keywords just found, that have no keyword
    /// left to find; the other pairs stay as they are.
    void retire(std::uint32_t found) {
        for (std::size_t pair = 0; pair < kPairCount; ++pair) {
            const std::uint32_t keywords = kLetterPairs.pairs[pair].keywords;
            if ((keywords & found) != 0 && (keywords & ~m_found) == 0) {
                m_letters.first[pair] = ByteBlock{};
                m_letters.second[pair] = ByteBlock{};
            }
        }
    }

    std::uint32_t m_found = 0;
    PairLetters m_letters;
};

}  // namespace

std::uint32_t FindObjectiveKeywords(std::string_view text) {
    KeywordSearch search;
    // Long stretches are searched in place as long as every byte they reach is in the text.
    constexpr std::size_t kLongReach = ReachOf(kLongStretch);
    const std::size_t inPlace =
        text.size() < kLongReach
            ? 0
            : (text.size() - kLongReach) / kLongStretch * kLongStretch + kLongStretch;
    if (search.searchStretches<kLongStretch>(text.data(), inPlace)) {
        return search.found();
    }
    // The last positions, fewer than kLongReach, are searched in a copy filled up with zero
    // bytes, which match no keyword letter, so that nothing is read past the end of the text.
    constexpr std::size_t kLastShortStretch = (kLongReach - 1) / kShortStretch * kShortStretch;
    std::array<char, kLastShortStretch + ReachOf(kShortStretch)> padded{};
    const std::size_t left = text.size() - inPlace;
    if (left > 0) {
        std::memcpy(padded.data(), text.data() + inPlace, left);
    }
    search.searchStretches<kShortStretch>(padded.data(), left);
    return search.found();
}

}  // namespace zrk
