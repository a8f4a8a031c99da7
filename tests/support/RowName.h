// Test names made from the sentences that name the rows of a table of cases.
#pragma once

#include <cctype>
#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

namespace zrk::testing {

/// `sentence` as a test name: each run of characters other than letters and digits becomes
/// one underscore, since test names may hold nothing else.
inline std::string RowName(std::string_view sentence) {
    std::string name;
    for (const char c : sentence) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    while (!name.empty() && name.back() == '_') {
        name.pop_back();
    }
    return name;
}

/// Names each test of a parameterised suite after the `name` sentence of its row.
struct RowNameOfParam {
    template <typename ParamInfo>
    std::string operator()(const ParamInfo& row) const {
        return RowName(row.param.name);
    }
};

/// Prints a row of a table of cases as its sentence, so that a parameterised test names its
/// row instead of dumping its bytes. A test file brings it in with `using testing::PrintTo;`
/// beside its rows, where GoogleTest looks for it.
template <typename Row>
requires requires(const Row& row) {
    { row.name } -> std::convertible_to<std::string_view>;
}
void PrintTo(const Row& row, std::ostream* out) {
    *out << std::string_view(row.name);
}

}  // namespace zrk::testing
