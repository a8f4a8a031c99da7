// Plain searches that the fuzz targets compare the fast code with.
#include "fuzz/LiteralSearch.h"

#include <utility>

namespace zrk::fuzzing {

namespace {

// Folds the ASCII letters A to Z only, whatever the locale; bytes of multi-byte UTF-8 characters
// stay as they are.
char Folded(char c, bool foldCase) {
    return foldCase && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The keywords written out once more, apart from the scan's own table, each with the tally it
// counts under.
constexpr std::array<std::pair<Objective, std::string_view>, kObjectiveCount> kKeywords = {{
    {Objective::FlagCarKill, "FlagCarKill"},
    {Objective::FlagDef, "FlagDef"},
    {Objective::FlagAsst, "FlagAsst"},
    {Objective::FlagRet, "FlagRet"},
    {Objective::GenDes, "GenDes"},
    {Objective::GenDef, "GenDef"},
    {Objective::GenRep, "GenRep"},
    {Objective::BountyTar, "BountyTar"},
    {Objective::Bountystand, "Bountystand"},
    {Objective::Bountybonus, "Bountybonus"},
    {Objective::RabbitFlag, "RabbitFlag"},
    {Objective::VehicleDes, "VehicleDes"},
    {Objective::FlagCap, "FlagCap"},
}};

}  // namespace

std::size_t LiteralFind(std::string_view text, std::string_view find, std::size_t from,
                        bool foldCase) {
    // The test of `at` against the size comes first, so the subtraction cannot wrap. A `from` past
    // the end finds nothing, while an empty `find` matches at `from`, even at the very end.
    for (std::size_t at = from; at <= text.size() && find.size() <= text.size() - at; ++at) {
        std::size_t matched = 0;
        while (matched < find.size() &&
               Folded(text[at + matched], foldCase) == Folded(find[matched], foldCase)) {
            ++matched;
        }
        if (matched == find.size()) {
            return at;
        }
    }
    return std::string_view::npos;
}

std::string LiteralCleanUp(std::string_view item) {
    std::string text(item);
    for (const std::string_view sequence : {"\x10\x0B", "\x08", "\x11", "\x10", "\x0B", "\x0C"}) {
        // Each search starts again at 0 because an erasure can join bytes into a new match: 10 10
        // 0B 0B (hex) loses its inner pair, then the outer one. The loop ends since every erasure
        // shortens the text.
        for (std::size_t at = LiteralFind(text, sequence, 0, false); at != std::string::npos;
             at = LiteralFind(text, sequence, 0, false)) {
            text.erase(at, sequence.size());
        }
    }
    return text;
}

std::array<std::int16_t, kObjectiveCount> LiteralKeywordsIn(std::string_view text) {
    std::array<std::int16_t, kObjectiveCount> found{};
    for (const auto& [objective, keyword] : kKeywords) {
        if (LiteralFind(text, keyword, 0, true) != std::string_view::npos) {
            // The tally is the index, so the order of kKeywords does not matter. It marks
            // presence, not a count: "FlagDef flagdef" still gives 1.
            found[static_cast<std::size_t>(objective)] = 1;
        }
    }
    return found;
}

}  // namespace zrk::fuzzing
