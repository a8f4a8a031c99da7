// Counters that stop with an overflow error instead of wrapping around.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "text/Error.h"
#include "text/NumberText.h"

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

/// The limit of a 16-bit counter as descriptions write it: "32,767".
inline std::string Counter16MaxText() {
    return GroupedIntText(kCounter16Max);
}

/// The description of an overflow of the counter named `what`, such as "the FlagCap count",
/// whose limit is `limit`.
inline std::string OverflowDescription(const std::string& what,
                                       std::int64_t limit = kCounter16Max) {
    return "Overflow: " + what + " would pass " + GroupedIntText(limit) + ".";
}

}  // namespace zrk
