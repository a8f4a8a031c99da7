// Finding which of the thirteen objective keywords a kill-log item holds, in one pass.
#pragma once

#include <cstdint>
#include <string_view>

namespace zrk {

/// The objective keywords that `text` holds anywhere, the letters A to Z compared without
/// regard to case and every other byte exactly: bit i is set when it holds
/// kObjectiveKeywords[i].
std::uint32_t FindObjectiveKeywords(std::string_view text);

}  // namespace zrk
