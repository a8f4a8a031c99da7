// Fuzz target: the one-pass keyword matcher over arbitrary texts, compared with the thirteen
// plain case-blind searches of the keywords.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzInput.h"
#include "fuzz/LiteralSearch.h"
#include "scan/KeywordMatcher.h"
#include "scan/ScanResult.h"

namespace {

// Names the keywords whose bits are set, bit i standing for entry i of the table, for the failure
// message; no bits give an empty text.
std::string KeywordList(std::uint32_t bits) {
    std::string list;
    for (std::size_t i = 0; i < zrk::kObjectiveCount; ++i) {
        if ((bits >> i) & 1u) {
            list += list.empty() ? "" : " ";
            list += zrk::kObjectiveKeywords[i];
        }
    }
    return list;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = zrk::fuzzing::InputText(data, size);
    const auto found = zrk::fuzzing::LiteralKeywordsIn(text);
    std::uint32_t expected = 0;
    for (std::size_t i = 0; i < zrk::kObjectiveCount; ++i) {
        // Each entry of `found` is 0 or 1, so the shift sets bit i alone: entries 0 and 2 found
        // give 5.
        expected |= static_cast<std::uint32_t>(found[i]) << i;
    }
    const std::uint32_t actual = zrk::FindObjectiveKeywords(text);
    // The whole number is compared, so a bit at or above kObjectiveCount fails too, although the
    // lists shown would not name it.
    zrk::fuzzing::Require(actual == expected,
                          "the matcher finds the keywords that the plain searches find",
                          KeywordList(actual), KeywordList(expected));
    return 0;
}
