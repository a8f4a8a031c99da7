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

/// A kill log of `items` lines (CR LF ends) in which every third item is a kill record and
/// the others are chat and event lines of `lineBytes` bytes, drawn from a small word list that
/// holds the letters of every objective keyword and the keywords themselves in mixed case:
/// the log in which keywords are hardest to find. The same seed gives the same log.
std::string LongItemKillLog(std::size_t items, std::size_t lineBytes = 2000, unsigned seed = 1);

}  // namespace zrk::bench
