// The text operations that the scan and the page rely on, with their exact edge behaviour.
//
// Texts are UTF-8 byte strings; a character of these operations is one byte, and positions
// count bytes from 1 as the callers do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zrk {

/// Compares bytes exactly.
inline constexpr std::int32_t kBinaryCompare = 0;
/// Compares the ASCII letters A to Z without regard to case; every other byte exactly.
inline constexpr std::int32_t kTextCompare = 1;

/// Gives the 0-based position of the first occurrence of `sFind` in `sIn` at or after the
/// 0-based position `from`, compared by `bCompare`, or std::string_view::npos.
std::size_t FindText(std::string_view sIn, std::string_view sFind, std::size_t from,
                     std::int32_t bCompare);

/// Replaces occurrences of `sFind` in `sIn`, searching again from `nStart` after each
/// replacement so that occurrences formed by a replacement are replaced too. `nCount` -1
/// means no limit. When `sReplace` contains `sFind`, each occurrence present in `sIn` is
/// replaced once instead, and an empty `sFind` leaves the text unchanged. A replacement that
/// keeps forming new occurrences without end raises out of memory (7).
/// Checked against the literal rule LiteralReplace by its test in tests/text/StringHelpersTest.cpp.
std::string Replace(std::string_view sIn, std::string_view sFind, std::string_view sReplace,
                    std::int32_t nStart = 1, std::int32_t nCount = -1,
                    std::int32_t bCompare = kBinaryCompare);

/// Cuts `sIn` at `sDelim`: the first piece always, then pieces until the first empty one,
/// whose delimiter is dropped; the rest of the text is always the last element.
std::vector<std::string> Split(std::string_view sIn, std::string_view sDelim,
                               std::int32_t nLimit = -1, std::int32_t bCompare = kBinaryCompare);

/// The same cut as Split, into `pieces` (cleared first) as views into `sIn`, so that a caller
/// that splits many texts allocates nothing after the first one.
void SplitViews(std::string_view sIn, std::string_view sDelim, std::int32_t nLimit,
                std::int32_t bCompare, std::vector<std::string_view>& pieces);

/// Gives the text of `sIn` before the first `sDelim` and removes it and the delimiter from
/// `sIn`; without a delimiter (or with an empty one) gives the empty text and leaves `sIn`.
std::string ReadUntil(std::string& sIn, std::string_view sDelim, std::int32_t bCompare);

/// Joins the elements of `Source` with `sDelim` between each two; an empty list is an error.
std::string Join(const std::vector<std::string>& Source, std::string_view sDelim);

/// The bytes of `sIn` in reverse order; longer than 32,767 bytes is an overflow error.
std::string StrReverse(std::string_view sIn);

/// The 1-based position of the last `sFind` in `sIn` that ends no later than byte
/// (length - nStart + 1), or 0 when there is none.
std::int32_t InStrRev(std::string_view sIn, std::string_view sFind, std::int32_t nStart = 1,
                      std::int32_t bCompare = kBinaryCompare);

}  // namespace zrk
