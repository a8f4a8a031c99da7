// The text operations of the program: search, replace, cut, join and reverse, byte by byte.
#include "text/StringHelpers.h"

#include <algorithm>
#include <limits>
#include <new>
#include <utility>

#include "text/Counter16.h"
#include "text/Error.h"

namespace zrk {
namespace {

constexpr std::size_t npos = std::string_view::npos;

/// The range of the 16-bit counters of Join and StrReverse.

/// A replacement that keeps forming new occurrences stops once it has replaced this many
/// occurrences that overlap text put in by an earlier replacement.
constexpr std::size_t kMaxReplacementsOverInserted = std::size_t{1} << 20;

/// A replacement also stops once its result would pass this many bytes (1 GiB).
constexpr std::size_t kMaxReplaceResultBytes = std::size_t{1} << 30;

constexpr unsigned char FoldAscii(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

constexpr bool IsAsciiLetter(char c) {
    const unsigned char folded = FoldAscii(c);
    return folded >= 'a' && folded <= 'z';
}

/// Compares two texts of the same length, folding A to Z.
bool EqualFolded(std::string_view a, std::string_view b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldAscii(a[i]) != FoldAscii(b[i])) {
            return false;
        }
    }
    return true;
}

void CheckCompareMode(std::int32_t bCompare) {
    if (bCompare != kBinaryCompare && bCompare != kTextCompare) {
        throw Error(kInvalidArgument, "Invalid argument: the compare mode must be 0 or 1.");
    }
}

void CheckStart(std::int32_t nStart) {
    if (nStart < 1) {
        throw Error(kInvalidArgument, "Invalid argument: nStart must be 1 or more.");
    }
}

/// Raises overflow when a text is too long for the 16-bit position counter of StrReverse.
void CheckReversible(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(kCounter16Max)) {
        throw Error(kOverflow, "Overflow: StrReverse was given a text of more than " +
                                   Counter16MaxText() + " bytes.");
    }
}

/// Only a search text holding a letter compares differently in the two modes; every other
/// one takes the plain byte search.
bool NeedsFolding(std::string_view sFind, std::int32_t bCompare) {
    return bCompare == kTextCompare && std::any_of(sFind.begin(), sFind.end(), IsAsciiLetter);
}

/// The case-blind forward search for a non-empty `sFind`.
std::size_t FindFolded(std::string_view sIn, std::string_view sFind, std::size_t from) {
    if (from > sIn.size() || sFind.size() > sIn.size() - from) {
        return npos;
    }
    const unsigned char first = FoldAscii(sFind.front());
    const std::string_view rest = sFind.substr(1);
    const std::size_t last = sIn.size() - sFind.size();
    for (std::size_t i = from; i <= last; ++i) {
        if (FoldAscii(sIn[i]) == first && EqualFolded(sIn.substr(i + 1, rest.size()), rest)) {
            return i;
        }
    }
    return npos;
}

/// The 0-based start of the last occurrence of a non-empty `sFind` lying wholly in `sIn`.
std::size_t FindLastText(std::string_view sIn, std::string_view sFind, std::int32_t bCompare) {
    if (!NeedsFolding(sFind, bCompare)) {
        return sIn.rfind(sFind);
    }
    if (sFind.size() > sIn.size()) {
        return npos;
    }
    for (std::size_t i = sIn.size() - sFind.size() + 1; i-- > 0;) {
        if (EqualFolded(sIn.substr(i, sFind.size()), sFind)) {
            return i;
        }
    }
    return npos;
}

[[noreturn]] void ThrowEndlessReplacement(std::string_view sFind) {
    throw Error(kOutOfMemory, "Out of memory: the replacement of " + QuotedForDescription(sFind) +
                                  " keeps forming new occurrences.");
}

/// The number of replacements after which Replace stops. The limit is tested only after a
/// replacement is made, so any count other than -1 allows at least one.
std::size_t ReplacementLimit(std::int32_t nCount) {
    if (nCount == -1) {
        return std::numeric_limits<std::size_t>::max();
    }
    return static_cast<std::size_t>(std::max(nCount, std::int32_t{1}));
}

/// Replaces each occurrence that stands in `sIn`, from `first` on, once, left to right and
/// not overlapping; the inserted text is never searched.
std::string ReplaceEachOnce(std::string_view sIn, std::string_view sFind, std::string_view sReplace,
                            std::size_t first, std::size_t limit, std::int32_t bCompare) {
    std::string result;
    result.reserve(sIn.size());
    std::size_t copied = 0;
    std::size_t made = 0;
    for (std::size_t at = first; at != npos; at = FindText(sIn, sFind, copied, bCompare)) {
        result.append(sIn.substr(copied, at - copied)).append(sReplace);
        copied = at + sFind.size();
        if (++made >= limit) {
            break;
        }
    }
    result.append(sIn.substr(copied));
    return result;
}

/// Replaces occurrences with the search starting again at the start position after each
/// replacement, without searching the same text again and again.
///
/// The result is built from the front. `m_out` never holds an occurrence starting at or
/// after the start position; the text still to come lies in `m_pending`, a stack of pieces
/// of the input and of inserted copies of `sReplace`. Since all occurrences have the same
/// length, the one that ends first in `m_out` plus the pending text is the leftmost one of
/// the whole current text, which is the one a search from the start position would find.
/// Each found occurrence is cut from the end of `m_out` and `sReplace` is put in front of
/// the pending text, exactly as the text would stand after that replacement.
class RescanReplacer {
public:
    RescanReplacer(std::string_view sFind, std::string_view sReplace, std::size_t start,
                   std::size_t limit, std::int32_t bCompare)
        : m_find(sFind),
          m_replace(sReplace),
          m_start(start),
          m_limit(limit),
          m_compare(bCompare),
          // Only a replacement that does not shrink the text can go on for ever.
          m_canRunForever(sReplace.size() >= sFind.size()) {}

    /// The result for `sIn`, whose first occurrence at or after the start is at `first`.
    std::string Run(std::string_view sIn, std::size_t first) {
        m_out.reserve(sIn.size());
        m_out.assign(sIn.substr(0, first));
        m_length = sIn.size();
        m_pending.push_back({sIn.substr(first + m_find.size()), false});
        CountReplacement(false);
        while (m_made < m_limit && !m_pending.empty()) {
            Piece& piece = m_pending.back();
            const std::size_t end = piece.text.empty() ? npos : MatchEnd(piece.text);
            if (end == npos) {
                Append(piece);
                m_pending.pop_back();
                continue;
            }
            Append({piece.text.substr(0, end), piece.inserted});
            piece.text.remove_prefix(end);
            const std::size_t matchStart = m_out.size() - m_find.size();
            const bool overInserted = !m_spans.empty() && m_spans.back().end > matchStart;
            Truncate(matchStart);
            CountReplacement(overInserted);
        }
        // The limit is reached: the pending text follows unchanged.
        for (auto piece = m_pending.rbegin(); piece != m_pending.rend(); ++piece) {
            m_out.append(piece->text);
        }
        return std::move(m_out);
    }

private:
    struct Piece {
        std::string_view text;
        bool inserted;  ///< a copy of sReplace, or what is left of one
    };
    /// Bytes [begin, end) of m_out that came from sReplace.
    struct Span {
        std::size_t begin;
        std::size_t end;
    };

    /// The number of bytes of `next` up to the end of the first occurrence that ends in
    /// it, or npos when none ends in it.
    std::size_t MatchEnd(std::string_view next) {
        const std::size_t reach = m_find.size() - 1;
        const std::size_t tailBegin =
            std::max(m_start, m_out.size() > reach ? m_out.size() - reach : 0);
        if (tailBegin < m_out.size()) {
            // An occurrence that starts in the end of m_out and runs on into `next`.
            const std::size_t tailLength = m_out.size() - tailBegin;
            m_window.assign(m_out, tailBegin);
            m_window.append(next.substr(0, reach));
            const std::size_t at = FindText(m_window, m_find, 0, m_compare);
            if (at != npos) {
                return at + m_find.size() - tailLength;
            }
        }
        const std::size_t at = FindText(next, m_find, 0, m_compare);
        return at == npos ? npos : at + m_find.size();
    }

    void Append(const Piece& piece) {
        if (piece.inserted && !piece.text.empty()) {
            if (!m_spans.empty() && m_spans.back().end == m_out.size()) {
                m_spans.back().end += piece.text.size();
            } else {
                m_spans.push_back({m_out.size(), m_out.size() + piece.text.size()});
            }
        }
        m_out.append(piece.text);
    }

    void Truncate(std::size_t size) {
        m_out.resize(size);
        while (!m_spans.empty() && m_spans.back().begin >= size) {
            m_spans.pop_back();
        }
        if (!m_spans.empty()) {
            m_spans.back().end = std::min(m_spans.back().end, size);
        }
    }

    /// Counts one replacement whose occurrence is already cut out, and puts sReplace in
    /// front of the pending text.
    void CountReplacement(bool overInserted) {
        ++m_made;
        // Occurrences made only of input bytes use those bytes up, so only the ones that
        // overlap inserted text can go on without end.
        if (overInserted && m_canRunForever &&
            ++m_madeOverInserted > kMaxReplacementsOverInserted) {
            ThrowEndlessReplacement(m_find);
        }
        m_length = m_length - m_find.size() + m_replace.size();
        if (m_length > kMaxReplaceResultBytes) {
            ThrowEndlessReplacement(m_find);
        }
        if (!m_replace.empty()) {
            m_pending.push_back({m_replace, true});
        }
    }

    const std::string_view m_find;
    const std::string_view m_replace;
    const std::size_t m_start;
    const std::size_t m_limit;
    const std::int32_t m_compare;
    const bool m_canRunForever;

    std::string m_out;
    std::vector<Piece> m_pending;  ///< the text still to come; its next piece is at the back
    std::vector<Span> m_spans;     ///< in ascending order
    std::string m_window;          ///< reused for the search across the end of m_out
    std::size_t m_length = 0;      ///< the length of m_out plus the pending text
    std::size_t m_made = 0;
    std::size_t m_madeOverInserted = 0;
};

/// Cuts the text before the first `sDelim` off `rest`, together with the delimiter; without
/// a delimiter gives the empty text and leaves `rest`. `folded` says whether letters are
/// compared without regard to case; the caller decides it once for all pieces of a text.
std::string_view CutBeforeDelimiter(std::string_view& rest, std::string_view sDelim, bool folded) {
    std::size_t at = npos;
    if (folded) {
        at = FindFolded(rest, sDelim, 0);
    } else if (sDelim.size() == 1) {
        // The kill records are cut at "/": one byte, found with a plain byte search.
        at = rest.find(sDelim.front());
    } else if (!sDelim.empty()) {
        at = rest.find(sDelim);
    }
    if (at == npos) {
        return rest.substr(0, 0);
    }
    const std::string_view piece = rest.substr(0, at);
    rest.remove_prefix(at + sDelim.size());
    return piece;
}

}  // namespace

std::size_t FindText(std::string_view sIn, std::string_view sFind, std::size_t from,
                     std::int32_t bCompare) {
    CheckCompareMode(bCompare);
    return NeedsFolding(sFind, bCompare) ? FindFolded(sIn, sFind, from) : sIn.find(sFind, from);
}

std::string Replace(std::string_view sIn, std::string_view sFind, std::string_view sReplace,
                    std::int32_t nStart, std::int32_t nCount, std::int32_t bCompare) {
    CheckStart(nStart);
    CheckCompareMode(bCompare);
    const auto start = static_cast<std::size_t>(nStart) - 1;
    const std::size_t first = sFind.empty() ? npos : FindText(sIn, sFind, start, bCompare);
    try {
        if (first == npos) {
            return std::string(sIn);
        }
        const std::size_t limit = ReplacementLimit(nCount);
        if (FindText(sReplace, sFind, 0, bCompare) != npos) {
            // Searching again from the start would find the inserted text for ever.
            return ReplaceEachOnce(sIn, sFind, sReplace, first, limit, bCompare);
        }
        return RescanReplacer(sFind, sReplace, start, limit, bCompare).Run(sIn, first);
    } catch (const std::bad_alloc&) {
        throw Error(kOutOfMemory, "Out of memory: the replacement of " +
                                      QuotedForDescription(sFind) +
                                      " needs more memory than there is.");
    }
}

void SplitViews(std::string_view sIn, std::string_view sDelim, std::int32_t nLimit,
                std::int32_t bCompare, std::vector<std::string_view>& pieces) {
    CheckCompareMode(bCompare);
    pieces.clear();
    if (sDelim.empty()) {
        pieces.push_back(sIn);
        return;
    }
    std::string_view rest = sIn;
    // The first piece is cut with the caller's compare mode and kept even when empty; the
    // later ones are cut with the exact compare, and the first empty one ends the cutting.
    std::string_view piece = CutBeforeDelimiter(rest, sDelim, NeedsFolding(sDelim, bCompare));
    for (;;) {
        pieces.push_back(piece);
        if (nLimit != -1 && std::cmp_greater_equal(pieces.size(), nLimit)) {
            break;
        }
        piece = CutBeforeDelimiter(rest, sDelim, false);
        if (piece.empty()) {
            break;
        }
    }
    pieces.push_back(rest);
}

std::vector<std::string> Split(std::string_view sIn, std::string_view sDelim, std::int32_t nLimit,
                               std::int32_t bCompare) {
    std::vector<std::string_view> views;
    SplitViews(sIn, sDelim, nLimit, bCompare, views);
    return std::vector<std::string>(views.begin(), views.end());
}

std::string ReadUntil(std::string& sIn, std::string_view sDelim, std::int32_t bCompare) {
    CheckCompareMode(bCompare);
    std::string_view rest = sIn;
    std::string piece(CutBeforeDelimiter(rest, sDelim, NeedsFolding(sDelim, bCompare)));
    sIn.erase(0, sIn.size() - rest.size());
    return piece;
}

std::string Join(const std::vector<std::string>& Source, std::string_view sDelim) {
    if (Source.empty()) {
        throw Error(kSubscriptOutOfRange, "Subscript out of range: Join was given an empty list.");
    }
    // The index of the joining loop is a 16-bit counter: it has to step past the last index.
    if (Source.size() > static_cast<std::size_t>(kCounter16Max)) {
        throw Error(kOverflow,
                    "Overflow: Join was given more than " + Counter16MaxText() + " elements.");
    }
    std::size_t length = sDelim.size() * (Source.size() - 1);
    for (const std::string& element : Source) {
        length += element.size();
    }
    std::string result;
    result.reserve(length);
    result.append(Source.front());
    for (std::size_t i = 1; i < Source.size(); ++i) {
        result.append(sDelim).append(Source[i]);
    }
    return result;
}

std::string StrReverse(std::string_view sIn) {
    CheckReversible(sIn);
    return std::string(sIn.rbegin(), sIn.rend());
}

std::int32_t InStrRev(std::string_view sIn, std::string_view sFind, std::int32_t nStart,
                      std::int32_t bCompare) {
    CheckStart(nStart);
    CheckCompareMode(bCompare);
    // The search runs over the reversed texts, so both must fit the reversing counter.
    CheckReversible(sIn);
    CheckReversible(sFind);
    const auto skippedAtEnd = static_cast<std::size_t>(nStart) - 1;
    if (sFind.empty() || skippedAtEnd >= sIn.size()) {
        return 0;
    }
    // The first occurrence in the reversed text from nStart on is the last one here that
    // ends before the skipped bytes at the end.
    const std::size_t at = FindLastText(sIn.substr(0, sIn.size() - skippedAtEnd), sFind, bCompare);
    return at == npos ? 0 : static_cast<std::int32_t>(at + 1);
}

}  // namespace zrk
