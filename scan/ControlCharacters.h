// The control characters that the clean-up of a kill-log item removes, and finding them.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "text/ByteScan.h"

namespace zrk {

/// The control characters the clean-up removes. Removing the pair U+0010 U+000B and then each
/// of these one after the other leaves exactly the text without any of them, so a single pass
/// that drops them gives the same result.
inline constexpr std::array<char, 5> kRemovedControls = {'\x08', '\x0B', '\x0C', '\x10', '\x11'};

/// Whether the clean-up removes `c`.
constexpr bool IsRemovedControl(char c) {
    return std::find(kRemovedControls.begin(), kRemovedControls.end(), c) != kRemovedControls.end();
}

/// Whether `text` holds a control character that the clean-up removes. Every byte of every
/// item is tested: all of those characters are below U+0012, which most text holds no byte
/// of, so the bytes below it are found sixteen at a time and only those are tested one by one.
inline bool HoldsRemovedControl(std::string_view text) {
    const auto low = [](ByteBlock block) { return block < RepeatedByte(0x12); };
    for (std::size_t at = FindMarkedByte(text, 0, low); at < text.size();
         at = FindMarkedByte(text, at + 1, low)) {
        if (IsRemovedControl(text[at])) {
            return true;
        }
    }
    return false;
}

/// Appends `text` without the control characters the clean-up removes to `cleaned`.
inline void AppendCleaned(std::string& cleaned, std::string_view text) {
    std::copy_if(text.begin(), text.end(), std::back_inserter(cleaned),
                 [](char c) { return !IsRemovedControl(c); });
}

/// `text` without the control characters U+0008, U+000B, U+000C, U+0010 and U+0011.
inline std::string CleanControlCharacters(std::string_view text) {
    std::string cleaned;
    cleaned.reserve(text.size());
    AppendCleaned(cleaned, text);
    return cleaned;
}

}  // namespace zrk
