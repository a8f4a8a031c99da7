// A statistics block under construction, appended row by row in time linear in its length.
// Checked against tests/report/LiteralStatsPage.h by tests/report/StatsPageDifferentialTest.cpp.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "report/CompiledRowTemplate.h"

namespace zrk {

/// Whether `text` can be put in for a placeholder without forming or completing one: it is not
/// empty (which would join its neighbours), holds no "%", and does not begin with a digit of
/// `completable` (which would complete a "%" in front of it).
constexpr bool IsInertFill(std::string_view text, std::string_view completable) {
    return !text.empty() && text.find('%') == std::string_view::npos &&
           completable.find(text.front()) == std::string_view::npos;
}

/// Whether `label` can be put in for "%1" without forming or completing any placeholder.
constexpr bool IsInertLabel(std::string_view label) {
    return IsInertFill(label, "1234");
}

/// Whether `text` can be put in for "%2", "%3" or "%4" without forming or completing a number
/// placeholder. A "%1" it completes stays, as "%1" is filled in its own row only.
constexpr bool IsInertNumberText(std::string_view text) {
    return IsInertFill(text, "234");
}

/// One row to append: the template with each placeholder filled where it stands, filled once so
/// that a row appended again and again costs one copy each time. The label and the three number
/// texts must be inert, as the labels, header words and padded numbers of the block all are.
class StatsRow {
public:
    StatsRow(const CompiledRowTemplate& sRowTemplate, std::string_view label, std::string_view t2,
             std::string_view t3, std::string_view t4);

private:
    friend class StatsBlockWriter;

    /// The row with every placeholder filled where it stands.
    std::string m_filled;
    /// The digit 2, 3 or 4 that m_filled begins with as a literal, or '\0'.
    char m_leadingNumberDigit;
    /// What the number placeholder of that digit takes when it forms across the join.
    std::string m_joinFill;
};

/// Grows a block by rows exactly as filling every number placeholder over the whole block
/// after each row would, while filling only the new row.
///
/// With inert texts, filling a row where its placeholders stand leaves no "%2", "%3" or "%4" in
/// the block, so before the next row only a placeholder that forms across the join (the block
/// ends in "%", the row begins with 2, 3 or 4) can involve old text. It takes the later row's
/// number.
class StatsBlockWriter {
public:
    /// Writes a block to the end of `text`. The text already there is not part of the block: it
    /// is never filled and forms no placeholder with the first row.
    explicit StatsBlockWriter(std::string& text);

    /// Appends the template of `row` with every "%1" replaced by its label, then replaces
    /// every "%2", "%3" and "%4" of the block by its three number texts, in that order. On an
    /// error the block is left as it was.
    void appendRow(const StatsRow& row);

private:
    std::string& m_text;
    const std::size_t m_blockBegin;
};

}  // namespace zrk
