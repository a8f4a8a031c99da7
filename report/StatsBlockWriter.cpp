// A statistics block under construction, appended row by row in time linear in its length.
#include "report/StatsBlockWriter.h"

#include <utility>

#include "text/StringHelpers.h"

namespace zrk {

namespace {

bool IsNumberPlaceholderDigit(char c) {
    return c == '2' || c == '3' || c == '4';
}

// A text that can neither hold a placeholder nor complete one with the text around it: not
// empty (which would join its neighbours), no "%", and not beginning with a digit of
// `completable` (which would complete a "%" in front of it). The labels, header words and
// padded numbers that the block is built from all qualify.
bool IsInert(std::string_view text, std::string_view completable) {
    return !text.empty() && text.find('%') == std::string_view::npos &&
           completable.find(text.front()) == std::string_view::npos;
}

bool IsInertNumberText(std::string_view text) {
    return IsInert(text, "234");
}

// A label put in for "%1" must not complete a "%1" either.
bool IsInertLabel(std::string_view text) {
    return IsInert(text, "1234");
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
    if (!m_holdsNumberPlaceholder && IsInertNumberText(t2) && IsInertNumberText(t3) &&
        IsInertNumberText(t4)) {
        if (IsInertLabel(label)) {
            appendFilled(sRowTemplate, label, t2, t3, t4);
        } else {
            appendFilled(Replace(sRowTemplate, "%1", label), std::nullopt, t2, t3, t4);
        }
        return;
    }
    // Texts that may form placeholders of their own can reach any part of the block.
    std::string filled = Replace(m_block + Replace(sRowTemplate, "%1", label), "%2", t2);
    filled = Replace(filled, "%3", t3);
    filled = Replace(filled, "%4", t4);
    m_block = std::move(filled);
    m_holdsNumberPlaceholder = HoldsNumberPlaceholder(m_block);
}

// With inert texts no replacement forms or breaks another placeholder, so the replacements in
// turn come to one pass that replaces each placeholder where it stands. The pass covers the
// row and the last character of the block, where a number placeholder may form across the
// join; a "%1" formed there stays, as "%1" is filled in the row alone.
void StatsBlockWriter::appendFilled(std::string_view row, std::optional<std::string_view> label,
                                    std::string_view t2, std::string_view t3, std::string_view t4) {
    const auto fillOf = [&](char digit) -> std::optional<std::string_view> {
        switch (digit) {
            case '1':
                return label;
            case '2':
                return t2;
            case '3':
                return t3;
            case '4':
                return t4;
            default:
                return std::nullopt;
        }
    };
    std::size_t done = 0;
    if (!m_block.empty() && m_block.back() == '%' && !row.empty() &&
        IsNumberPlaceholderDigit(row.front())) {
        m_block.pop_back();
        m_block += *fillOf(row.front());
        done = 1;
    }
    for (std::size_t at = row.find('%', done); at != std::string_view::npos && at + 1 < row.size();
         at = row.find('%', at + 1)) {
        if (const auto fill = fillOf(row[at + 1])) {
            m_block.append(row.substr(done, at - done));
            m_block += *fill;
            done = at + 2;
        }
    }
    m_block.append(row.substr(done));
}

}  // namespace zrk
