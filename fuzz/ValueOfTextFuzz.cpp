// Fuzz target: ValueOfText over arbitrary texts, compared with the C library's reading of the
// number that the plain rule collects.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/FuzzInput.h"
#include "text/NumberText.h"

namespace {

using zrk::fuzzing::Require;

/// The plain rule: every space, tab and line feed left out, then an optional sign, digits and
/// at most one point, read up to the first byte that does not fit; 0 without a digit.
double LiteralValueOfText(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') {
            kept += c;
        }
    }
    std::size_t end = 0;
    if (end < kept.size() && (kept[end] == '+' || kept[end] == '-')) {
        ++end;
    }
    bool digit = false;
    bool point = false;
    for (; end < kept.size(); ++end) {
        if (kept[end] >= '0' && kept[end] <= '9') {
            digit = true;
        } else if (kept[end] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    return digit ? std::strtod(kept.substr(0, end).c_str(), nullptr) : 0.0;
}

std::string Shown(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = zrk::fuzzing::InputText(data, size);
    const double value = zrk::ValueOfText(text);
    const double expected = LiteralValueOfText(text);
    // A number too small for a normal double may read as 0 or as its nearest subnormal.
    const bool tiny = std::fabs(expected) < DBL_MIN;
    Require(value == expected || (tiny && value == 0.0), "ValueOfText reads the number in front",
            Shown(value), Shown(expected));
    return 0;
}
