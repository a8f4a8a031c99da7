// A statistics block under construction, appended row by row in time linear in its length.
#include "report/StatsBlockWriter.h"

#include <utility>

#include "text/StringHelpers.h"

namespace zrk {

namespace {

bool IsNumberPlaceholderDigit(char c) {
    return c == '2' || c == '3' || c == '4';
}

// A number text that can neither hold a placeholder nor complete one with the text around
// it: not empty (which would join its neighbours), no "%", and not beginning with 2, 3 or 4
// (which would complete a "%" in front of it). Labels, header words and padded numbers all
// qualify.
bool IsInertNumberText(std::string_view text) {
    return !text.empty() && text.find('%') == std::string_view::npos &&
           !IsNumberPlaceholderDigit(text.front());
}

}  // namespace

bool HoldsNumberPlaceholder(std::string_view text) {
    for (std::size_t at = text.find('%'); at != std::string_view::npos && at + 1 < text.size();
         at = text.find('%', at + 1)) {
        if (IsNumberPlaceholderDigit(text[at + 1])) {
            return true;
        }
    }
    return false;
}

StatsBlockWriter::StatsBlockWriter(std::string& block)
    : m_block(block), m_holdsNumberPlaceholder(HoldsNumberPlaceholder(block)) {}

void StatsBlockWriter::appendRow(std::string_view sRowTemplate, std::string_view label,
                                 std::string_view t2, std::string_view t3, std::string_view t4) {
    const std::string row = Replace(sRowTemplate, "%1", label);
    if (!m_holdsNumberPlaceholder && IsInertNumberText(t2) && IsInertNumberText(t3) &&
        IsInertNumberText(t4)) {
        appendFilledRow(row, t2, t3, t4);
        return;
    }
    // Texts that may form placeholders of their own can reach any part of the block.
    std::string filled = Replace(m_block + row, "%2", t2);
    filled = Replace(filled, "%3", t3);
    filled = Replace(filled, "%4", t4);
    m_block = std::move(filled);
    m_holdsNumberPlaceholder = HoldsNumberPlaceholder(m_block);
}

// With inert number texts no replacement forms or breaks another placeholder, so the three
// replacements in turn come to one pass that replaces each placeholder where it stands. The
// pass covers the row and the last character of the block, where a placeholder may form
// across the join.
void StatsBlockWriter::appendFilledRow(std::string_view row, std::string_view t2,
                                       std::string_view t3, std::string_view t4) {
    const auto numberText = [&](char digit) { return digit == '2' ? t2 : digit == '3' ? t3 : t4; };
    std::size_t done = 0;
    if (!m_block.empty() && m_block.back() == '%' && !row.empty() &&
        IsNumberPlaceholderDigit(row.front())) {
        m_block.pop_back();
        m_block += numberText(row.front());
        done = 1;
    }
    for (std::size_t at = row.find('%', done); at != std::string_view::npos && at + 1 < row.size();
         at = row.find('%', at + 1)) {
        if (IsNumberPlaceholderDigit(row[at + 1])) {
            m_block.append(row.substr(done, at - done));
            m_block += numberText(row[at + 1]);
            done = at + 2;
            // The digit just used cannot begin another placeholder; go on behind it.
            ++at;
        }
    }
    m_block.append(row.substr(done));
}

}  // namespace zrk
