// Test names made from the sentences that name the rows of a table of cases.
#pragma once

#include <cctype>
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

}  // namespace zrk::testing
