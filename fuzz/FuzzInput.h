// The pieces a fuzz input is cut into, and the check that stops a run on a wrong result.
//
// An input that stands for several texts holds them one after the other, each ended by the
// byte 0xFF. That byte never occurs in the UTF-8 texts the program works on, so no text that
// the program can meet is left out, and saved inputs stay easy to write by hand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zrk::fuzzing {

/// The byte that ends each text of an input.
inline constexpr char kPartEnd = '\xff';

/// The first `count` texts of the input: the last one runs to the end of the input, 0xFF bytes
/// included, and texts the input does not reach are empty.
std::vector<std::string_view> InputParts(const std::uint8_t* data, std::size_t size,
                                         std::size_t count);

/// Every text of the input, however many there are; an empty input gives none.
std::vector<std::string_view> AllInputParts(const std::uint8_t* data, std::size_t size);

/// The `index`-th word (from 0) of `part`, words being separated by spaces, read as a decimal
/// 32-bit number; `absent` when there is no such word or it is no number in range. Saved
/// inputs write the arguments of the call under test this way, as "1 -1 0".
std::int32_t NumberAt(std::string_view part, std::size_t index, std::int32_t absent);

/// The whole input as one text.
std::string_view InputText(const std::uint8_t* data, std::size_t size);

/// Stops the run with `what` and the texts concerned, shown escaped, when `condition` is
/// false: the fuzzer then keeps the input as a finding, and a replay fails.
void Require(bool condition, std::string_view what, std::string_view actual = {},
             std::string_view expected = {});

}  // namespace zrk::fuzzing
