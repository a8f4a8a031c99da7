// A row template cut once into literal pieces and placeholders, so that rows are written
// without searching the template again.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zrk {

/// The texts put in for "%1", "%2", "%3" and "%4", in that order.
using RowFills = std::array<std::string_view, 4>;

/// The row template as literal pieces with the placeholders "%1" to "%4" between them, found
/// left to right as one pass of replacements finds them: "%%2" is a "%" and a "%2".
class CompiledRowTemplate {
public:
    explicit CompiledRowTemplate(std::string_view sRowTemplate);

    /// The template text as it was given.
    const std::string& text() const { return m_text; }

    /// The digit 2, 3 or 4 that the template begins with, or '\0'. Behind a text that ends in
    /// "%" it completes a number placeholder across the join.
    char leadingNumberDigit() const { return m_leadingNumberDigit; }

    /// How many "%1" the template holds.
    std::size_t labelSlots() const { return m_labelSlots; }

    /// How many "%2", "%3" and "%4" the template holds together.
    std::size_t numberSlots() const { return m_numberSlots; }

    /// Appends the template to `out` with each placeholder replaced where it stands by its
    /// fill.
    void appendFilled(std::string& out, const RowFills& fills) const;

private:
    /// A literal piece of the template, followed by a placeholder unless it is the last.
    struct Piece {
        std::size_t begin;
        std::size_t length;
        std::size_t slot;  ///< 0 to 3 for "%1" to "%4", kNoSlot after the last piece
    };
    static constexpr std::size_t kNoSlot = 4;

    std::string m_text;
    std::vector<Piece> m_pieces;
    char m_leadingNumberDigit = '\0';
    std::size_t m_labelSlots = 0;
    std::size_t m_numberSlots = 0;
};

}  // namespace zrk
