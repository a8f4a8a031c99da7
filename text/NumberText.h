// Conversions between numbers and the texts the logs, labels and rows hold.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zrk {

/// Whether `c` is one of the ASCII digits 0 to 9.
constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// The value of the decimal number at the start of `text`, after every space, tab and line
/// feed in it is removed: an optional sign, digits, at most one "."; 0 when none is there.
double ValueOfText(std::string_view text);

/// `value` in decimal with "-" in front of a negative number: 0 gives "0", -3 gives "-3".
std::string IntText(std::int64_t value);

/// `value` in decimal with a blank in front of a number that is not negative and "-" in
/// front of a negative one: 12 gives " 12", -3 gives "-3".
std::string PaddedIntText(std::int64_t value);

/// `value` in decimal with a comma between each group of three digits, as descriptions write
/// a limit: 32767 gives "32,767".
std::string GroupedIntText(std::int64_t value);

}  // namespace zrk
