// Fuzz target: Replace over arbitrary texts and arguments, compared with the plain loop that
// searches again from the start position after every replacement.
//
// Input: the arguments nStart, nCount and bCompare as words ("1 -1 0"), sIn, sFind and
// sReplace, each ended by 0xFF.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/FuzzInput.h"
#include "fuzz/LiteralSearch.h"
#include "text/Error.h"
#include "text/StringHelpers.h"

namespace {

using zrk::fuzzing::LiteralFind;
using zrk::fuzzing::Require;

constexpr std::size_t npos = std::string_view::npos;

/// The bytes the plain loop copies before it stops: a replacement that goes on forming
/// occurrences is then compared over the replacements made so far, as a call limited to that
/// count.
constexpr std::size_t kLiteralWork = std::size_t{1} << 22;

struct Call {
    std::string_view sIn, sFind, sReplace;
    std::int32_t nStart, nCount, bCompare;
};

/// What a call gives: a text or an error number. The plain loop also says how many
/// replacements it made, and whether it stopped before the end.
struct Outcome {
    std::optional<std::string> text;
    int error = 0;
    std::size_t made = 0;
    bool cut = false;
};

bool LimitReached(const Call& call, std::size_t made) {
    return call.nCount != -1 && static_cast<std::int64_t>(made) >= call.nCount;
}

/// Each occurrence in the text passed in, from the start position, left to right and not
/// overlapping, replaced once: the rule when sReplace holds sFind.
std::string LiteralReplaceEachOnce(const Call& call, bool fold) {
    std::string result;
    std::size_t copied = 0;
    std::size_t made = 0;
    for (std::size_t at = LiteralFind(call.sIn, call.sFind, call.nStart - 1, fold); at != npos;
         at = LiteralFind(call.sIn, call.sFind, copied, fold)) {
        result.append(call.sIn.substr(copied, at - copied)).append(call.sReplace);
        copied = at + call.sFind.size();
        if (LimitReached(call, ++made)) {
            break;
        }
    }
    return result.append(call.sIn.substr(copied));
}

Outcome LiteralReplace(const Call& call) {
    if (call.nStart < 1 || (call.bCompare != 0 && call.bCompare != 1)) {
        return {std::nullopt, zrk::kInvalidArgument};
    }
    const bool fold = call.bCompare == 1;
    if (call.sFind.empty()) {
        return {std::string(call.sIn)};
    }
    if (LiteralFind(call.sReplace, call.sFind, 0, fold) != npos) {
        return {LiteralReplaceEachOnce(call, fold)};
    }
    const std::size_t start = static_cast<std::size_t>(call.nStart) - 1;
    std::string text(call.sIn);
    std::size_t made = 0;
    std::size_t work = 0;
    for (std::size_t at = LiteralFind(text, call.sFind, start, fold); at != npos;
         at = LiteralFind(text, call.sFind, start, fold)) {
        text =
            text.substr(0, at) + std::string(call.sReplace) + text.substr(at + call.sFind.size());
        if (LimitReached(call, ++made)) {
            break;
        }
        work += text.size();
        if (work > kLiteralWork) {
            return {text, 0, made, true};
        }
    }
    return {text};
}

Outcome Replaced(const Call& call) {
    try {
        return {zrk::Replace(call.sIn, call.sFind, call.sReplace, call.nStart, call.nCount,
                             call.bCompare)};
    } catch (const zrk::Error& error) {
        return {std::nullopt, error.number()};
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = zrk::fuzzing::InputParts(data, size, 4);
    Call call{parts[1],
              parts[2],
              parts[3],
              zrk::fuzzing::NumberAt(parts[0], 0, 1),
              zrk::fuzzing::NumberAt(parts[0], 1, -1),
              zrk::fuzzing::NumberAt(parts[0], 2, 0)};
    const Outcome expected = LiteralReplace(call);
#ifdef ZRK_FUZZ_REPLAY
    // A saved input whose replacement keeps forming occurrences is run to Replace's own bound,
    // which must end it with a text or out of memory (7). That takes about a second, too long
    // for each of the many such inputs a fuzzer makes, so the fuzzer leaves it to the replay.
    if (expected.cut) {
        const Outcome actual = Replaced(call);
        Require(actual.text || actual.error == zrk::kOutOfMemory,
                "an endless replacement stops with out of memory (7)",
                "error " + std::to_string(actual.error));
    }
#endif
    if (expected.cut) {
        call.nCount = static_cast<std::int32_t>(expected.made);
    }
    const Outcome actual = Replaced(call);
    Require(actual.error == expected.error, "Replace fails exactly when the plain loop does",
            "error " + std::to_string(actual.error), "error " + std::to_string(expected.error));
    Require(actual.text == expected.text, "Replace gives the text of the plain loop",
            actual.text.value_or(""), expected.text.value_or(""));
    return 0;
}
