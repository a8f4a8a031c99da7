// A statistics block under construction, appended row by row in time linear in its length.
#include "report/StatsBlockWriter.h"

namespace zrk {

// With inert texts no replacement forms or breaks another placeholder, so the replacements in
// turn come to one pass that replaces each placeholder where it stands. Nor does a fill begin
// with 2, 3 or 4, so the row begins with one of them only where the template does.
StatsRow::StatsRow(const CompiledRowTemplate& sRowTemplate, std::string_view label,
                   std::string_view t2, std::string_view t3, std::string_view t4)
    : m_leadingNumberDigit(sRowTemplate.leadingNumberDigit()) {
    const RowFills fills{label, t2, t3, t4};
    sRowTemplate.appendFilled(m_filled, fills);
    if (m_leadingNumberDigit != '\0') {
        m_joinFill = fills[static_cast<std::size_t>(m_leadingNumberDigit - '1')];
    }
}

StatsBlockWriter::StatsBlockWriter(std::string& text) : m_text(text), m_blockBegin(text.size()) {}

// A "%1" formed across the join stays, as "%1" is filled in the row alone.
void StatsBlockWriter::appendRow(const StatsRow& row) {
    if (row.m_leadingNumberDigit != '\0' && m_text.size() > m_blockBegin && m_text.back() == '%') {
        // Room first, so that a failure leaves the "%" in place.
        m_text.reserve(m_text.size() + row.m_joinFill.size() + row.m_filled.size());
        m_text.pop_back();
        m_text.append(row.m_joinFill).append(row.m_filled, 1);
    } else {
        m_text.append(row.m_filled);
    }
}

}  // namespace zrk
