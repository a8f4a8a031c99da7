// Counters that stop with an overflow error instead of wrapping around.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "text/Error.h"

namespace zrk {

/// The largest value of a 16-bit counter; one more is an overflow.
inline constexpr std::int16_t kCounter16Max = std::numeric_limits<std::int16_t>::max();

/// Adds 1 to `counter`; at `limit` it raises overflow (6) with the description that
/// `describe()` gives instead. The description is built only when it is needed.
template <typename Counter, typename Describe>
void IncrementChecked(Counter& counter, Describe&& describe, Counter limit = kCounter16Max) {
    if (counter >= limit) {
        throw Error(kOverflow, describe());
    }
    ++counter;
}

/// The description of an overflow of the counter named `what`, such as "the FlagCap count".
inline std::string OverflowDescription(const std::string& what) {
    return "Overflow: " + what + " would pass 32,767.";
}

}  // namespace zrk
