// A statistics block under construction, appended row by row in time linear in its length.
#include "report/StatsBlockWriter.h"

#include <cstddef>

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

// Whether `text` holds one of the number placeholders "%2", "%3" or "%4".
bool HoldsNumberPlaceholder(std::string_view text) {
    for (std::size_t at = text.find('%'); at != std::string_view::npos && at + 1 < text.size();
         at = text.find('%', at + 1)) {
        if (IsNumberPlaceholderDigit(text[at + 1])) {
            return true;
        }
    }
    return false;
}

}  // namespace

// With inert texts no replacement forms or breaks another placeholder, so the replacements in
// turn come to one pass that replaces each placeholder where it stands. A label that is not
// inert is put in first, as the template's own replacement does; filling "%1" with itself then
// leaves the "%1" that the label brings in as they are.
StatsRow::StatsRow(const CompiledRowTemplate& sRowTemplate, std::string_view label,
                   std::string_view t2, std::string_view t3, std::string_view t4)
    : m_template(sRowTemplate.text()),
      m_fills{label, t2, t3, t4},
      m_inertNumbers(IsInertNumberText(t2) && IsInertNumberText(t3) && IsInertNumberText(t4)) {
    if (!m_inertNumbers) {
        return;
    }
    if (IsInertLabel(label)) {
        sRowTemplate.appendFilled(m_filled, m_fills);
        m_leadingNumberDigit = sRowTemplate.leadingNumberDigit();
    } else {
        const CompiledRowTemplate labelled(Replace(sRowTemplate.text(), "%1", label));
        labelled.appendFilled(m_filled, {"%1", t2, t3, t4});
        m_leadingNumberDigit = labelled.leadingNumberDigit();
    }
}

StatsBlockWriter::StatsBlockWriter(std::string& text, std::size_t blockBegin)
    : m_text(text),
      m_blockBegin(blockBegin),
      m_holdsNumberPlaceholder(HoldsNumberPlaceholder(block())) {}

std::string_view StatsBlockWriter::block() const {
    return std::string_view(m_text).substr(m_blockBegin);
}

// A number placeholder can also form where the block ends in "%" and the row begins with its
// digit; it takes the row's number. A "%1" formed there stays, as "%1" is filled in the row
// alone.
void StatsBlockWriter::appendRow(const StatsRow& row) {
    if (!m_holdsNumberPlaceholder && row.m_inertNumbers) {
        const char digit = row.m_leadingNumberDigit;
        if (digit != '\0' && m_text.size() > m_blockBegin && m_text.back() == '%') {
            const std::string_view fill = row.m_fills[static_cast<std::size_t>(digit - '1')];
            // Room first, so that a failure leaves the "%" in place.
            m_text.reserve(m_text.size() + fill.size() + row.m_filled.size());
            m_text.pop_back();
            m_text.append(fill).append(row.m_filled, 1);
        } else {
            m_text.append(row.m_filled);
        }
        return;
    }
    // Texts that may form placeholders of their own can reach any part of the block.
    const auto& [label, t2, t3, t4] = row.m_fills;
    std::string filled =
        Replace(std::string(block()) + Replace(row.m_template, "%1", label), "%2", t2);
    filled = Replace(filled, "%3", t3);
    filled = Replace(filled, "%4", t4);
    m_text.replace(m_blockBegin, std::string::npos, filled);
    m_holdsNumberPlaceholder = HoldsNumberPlaceholder(block());
}

void StatsBlockWriter::appendRow(std::string_view sRowTemplate, std::string_view label,
                                 std::string_view t2, std::string_view t3, std::string_view t4) {
    const CompiledRowTemplate compiled(sRowTemplate);
    appendRow(StatsRow(compiled, label, t2, t3, t4));
}

}  // namespace zrk
