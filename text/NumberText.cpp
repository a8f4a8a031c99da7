// Conversions between numbers and their decimal texts.
#include "text/NumberText.h"

#include <array>
#include <charconv>
#include <limits>

namespace zrk {
namespace {

/// Up to this many digits, an integer converts to a double exactly.
constexpr std::size_t kMaxExactDigits = 15;

/// Spaces, tabs and line feeds are left out of a number wherever they stand.
constexpr bool IsIgnoredBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

constexpr bool IsSign(char c) {
    return c == '-' || c == '+';
}

/// A minus sign before zero gives plain 0.
double WithoutNegativeZero(double value) {
    return value == 0 ? 0.0 : value;
}

/// Reads the common case of a short run of digits, optionally signed, that ends the text or
/// is ended by a character that is no part of a number, without the general rule's buffer.
/// Gives false when the text needs the general rule.
bool ReadPlainInteger(std::string_view text, double& value) {
    std::size_t i = !text.empty() && IsSign(text.front()) ? 1 : 0;
    const std::size_t digitsBegin = i;
    std::uint64_t magnitude = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        if (i - digitsBegin == kMaxExactDigits) {
            return false;
        }
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(text[i] - '0');
    }
    if (i == digitsBegin || (i < text.size() && (text[i] == '.' || IsIgnoredBlank(text[i])))) {
        return false;
    }
    const auto absolute = static_cast<double>(magnitude);
    value = text.front() == '-' ? WithoutNegativeZero(-absolute) : absolute;
    return true;
}

/// The value of a collected number: an optional "-", digits and at most one ".".
double ConvertCollected(const std::string& number, bool hasIntegerValue) {
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                              std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // A number with a non-zero digit before the point is too large; otherwise too small.
        if (!hasIntegerValue) {
            return 0.0;
        }
        const double infinity = std::numeric_limits<double>::infinity();
        return number.front() == '-' ? -infinity : infinity;
    }
    return WithoutNegativeZero(value);
}

}  // namespace

double ValueOfText(std::string_view text) {
    double value = 0;
    if (ReadPlainInteger(text, value)) {
        return value;
    }
    std::string number;
    bool hasDigit = false;
    bool hasPoint = false;
    bool hasIntegerValue = false;
    bool atStart = true;
    for (const char c : text) {
        if (IsIgnoredBlank(c)) {
            continue;
        }
        if (atStart && IsSign(c)) {
            // The converter takes no "+"; a plus sign changes nothing.
            if (c == '-') {
                number.push_back(c);
            }
        } else if (IsDigit(c)) {
            hasDigit = true;
            hasIntegerValue = hasIntegerValue || (!hasPoint && c != '0');
            number.push_back(c);
        } else if (c == '.' && !hasPoint) {
            hasPoint = true;
            number.push_back(c);
        } else {
            break;
        }
        atStart = false;
    }
    return hasDigit ? ConvertCollected(number, hasIntegerValue) : 0.0;
}

std::string IntText(std::int64_t value) {
    std::array<char, 24> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), end);
}

std::string PaddedIntText(std::int64_t value) {
    std::array<char, 24> buffer{};
    char* const digits = value < 0 ? buffer.data() : buffer.data() + 1;
    buffer[0] = ' ';
    const auto [end, error] = std::to_chars(digits, buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), end);
}

std::string GroupedIntText(std::int64_t value) {
    const std::string digits = IntText(value);
    const std::size_t signLength = value < 0 ? 1 : 0;
    std::string grouped = digits.substr(0, signLength);
    for (std::size_t i = signLength; i < digits.size(); ++i) {
        if (i > signLength && (digits.size() - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace zrk
