// Fuzz target: Split, SplitViews and ReadUntil over arbitrary texts and arguments, compared
// with the plain cut by ReadUntil's rule.
//
// Input: the arguments nLimit and bCompare as words ("-1 1"), sIn and sDelim, each ended by
// 0xFF.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "fuzz/LiteralSearch.h"
#include "text/Error.h"
#include "text/StringHelpers.h"

namespace {

using zrk::fuzzing::LiteralFind;
using zrk::fuzzing::Require;

/// The plain ReadUntil: the text before the first delimiter, which is cut off `rest` with the
/// delimiter; the empty text, `rest` unchanged, when there is none.
std::string LiteralReadUntil(std::string& rest, std::string_view sDelim, bool fold) {
    const std::size_t at = sDelim.empty() ? std::string::npos : LiteralFind(rest, sDelim, 0, fold);
    if (at == std::string::npos) {
        return {};
    }
    std::string piece = rest.substr(0, at);
    rest.erase(0, at + sDelim.size());
    return piece;
}

/// The plain Split: the first piece with the caller's compare mode, kept even when empty; then
/// exact pieces up to the first empty one or the limit; then what is left.
std::vector<std::string> LiteralSplit(std::string_view sIn, std::string_view sDelim,
                                      std::int32_t nLimit, bool fold) {
    if (sDelim.empty()) {
        return {std::string(sIn)};
    }
    std::string rest(sIn);
    std::vector<std::string> pieces;
    std::string piece = LiteralReadUntil(rest, sDelim, fold);
    for (;;) {
        pieces.push_back(piece);
        if (nLimit != -1 && static_cast<std::int64_t>(pieces.size()) >= nLimit) {
            break;
        }
        piece = LiteralReadUntil(rest, sDelim, false);
        if (piece.empty()) {
            break;
        }
    }
    pieces.push_back(rest);
    return pieces;
}

std::string Joined(const std::vector<std::string>& pieces) {
    std::string text;
    for (const std::string& piece : pieces) {
        text += "[" + piece + "]";
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = zrk::fuzzing::InputParts(data, size, 3);
    const std::int32_t nLimit = zrk::fuzzing::NumberAt(parts[0], 0, -1);
    const std::int32_t bCompare = zrk::fuzzing::NumberAt(parts[0], 1, 0);
    const std::string_view sIn = parts[1];
    const std::string_view sDelim = parts[2];

    if (bCompare != zrk::kBinaryCompare && bCompare != zrk::kTextCompare) {
        try {
            zrk::Split(sIn, sDelim, nLimit, bCompare);
            Require(false, "Split refuses a compare mode other than 0 and 1");
        } catch (const zrk::Error& error) {
            Require(error.number() == zrk::kInvalidArgument,
                    "a compare mode other than 0 and 1 is an invalid argument (5)",
                    error.description());
        }
        return 0;
    }
    const bool fold = bCompare == zrk::kTextCompare;

    const std::vector<std::string> expected = LiteralSplit(sIn, sDelim, nLimit, fold);
    const std::vector<std::string> pieces = zrk::Split(sIn, sDelim, nLimit, bCompare);
    Require(pieces == expected, "Split cuts as the plain ReadUntil loop does", Joined(pieces),
            Joined(expected));
    std::vector<std::string_view> views{"left over"};
    zrk::SplitViews(sIn, sDelim, nLimit, bCompare, views);
    Require(std::vector<std::string>(views.begin(), views.end()) == expected,
            "SplitViews cuts as Split does");

    std::string rest(sIn);
    std::string literalRest(sIn);
    const std::string piece = zrk::ReadUntil(rest, sDelim, bCompare);
    const std::string literalPiece = LiteralReadUntil(literalRest, sDelim, fold);
    Require(piece == literalPiece, "ReadUntil gives the text before the delimiter", piece,
            literalPiece);
    Require(rest == literalRest, "ReadUntil leaves the text behind the delimiter", rest,
            literalRest);
    return 0;
}
