// A row template cut once into literal pieces and placeholders.
#include "report/CompiledRowTemplate.h"

namespace zrk {

CompiledRowTemplate::CompiledRowTemplate(std::string_view sRowTemplate) : m_text(sRowTemplate) {
    std::size_t literalBegin = 0;
    for (std::size_t at = m_text.find('%'); at != std::string::npos && at + 1 < m_text.size();
         at = m_text.find('%', at + 1)) {
        const char digit = m_text[at + 1];
        // A "%" skipped here stays literal because literalBegin does not move: in "%%2" the first
        // one becomes the piece {0, 1, 1} and the second starts the placeholder.
        if (digit < '1' || digit > '4') {
            continue;
        }
        m_pieces.push_back(
            {literalBegin, at - literalBegin, static_cast<std::size_t>(digit - '1')});
        ++(digit == '1' ? m_labelSlots : m_numberSlots);
        literalBegin = at + 2;
    }
    // Added even when empty, so that text behind the last placeholder is kept: "a%2b" gives {0, 1,
    // 1}, then {3, 1, kNoSlot}.
    m_pieces.push_back({literalBegin, m_text.size() - literalBegin, kNoSlot});
    if (!m_text.empty() && m_text.front() >= '2' && m_text.front() <= '4') {
        m_leadingNumberDigit = m_text.front();
    }
}

void CompiledRowTemplate::appendFilled(std::string& out, const RowFills& fills) const {
    for (const Piece& piece : m_pieces) {
        out.append(m_text.data() + piece.begin, piece.length);
        // kNoSlot is 4, one past the last fill, so the closing piece must not index `fills`.
        if (piece.slot != kNoSlot) {
            out.append(fills[piece.slot]);
        }
    }
}

}  // namespace zrk
