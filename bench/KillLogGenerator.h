// Generated kill logs for the benchmarks.
#pragma once

#include <cstddef>
#include <string>

namespace zrk::bench {

/// A kill log of `items` lines (CR LF ends) in the mix a real match gives: mostly kill
/// records of the local player, its deaths and suicides, other players' kills, and now and
/// then an objective event. The same seed gives the same log.
std::string RealisticKillLog(std::size_t items, unsigned seed = 1);

/// A kill log of `items` kill records, each with a type text of its own that is no table code,
/// so that every item gets its own row in the stats block: the worst case of the page phase.
std::string DistinctUnknownTypeLog(std::size_t items);

}  // namespace zrk::bench
