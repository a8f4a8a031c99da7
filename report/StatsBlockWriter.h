// A statistics block under construction, appended row by row in time linear in its length.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "report/CompiledRowTemplate.h"

namespace zrk {

/// One row to append: a template, a label and three number texts. Whether the texts can form
/// placeholders of their own is found once, and when they cannot, the row is filled once, so
/// that a row appended again and again costs one copy each time. Holds views of the template
/// and the texts, which must outlive it.
class StatsRow {
public:
    StatsRow(const CompiledRowTemplate& sRowTemplate, std::string_view label, std::string_view t2,
             std::string_view t3, std::string_view t4);

private:
    friend class StatsBlockWriter;

    std::string_view m_template;
    RowFills m_fills;
    /// Whether no number text can form or complete a placeholder.
    bool m_inertNumbers;
    /// With inert number texts: the row with every placeholder filled where it stands.
    std::string m_filled;
    /// The digit 2, 3 or 4 that m_filled begins with as a literal, or '\0'.
    char m_leadingNumberDigit = '\0';
};

/// Grows a block by rows exactly as filling every number placeholder over the whole block
/// after each row would, while filling only the new row wherever that gives the same text.
///
/// Filling the whole block removes every "%2", "%3" and "%4" from it, so before the next row
/// only a placeholder that forms across the join (the block ends in "%", the row begins with
/// 2, 3 or 4) can involve old text. That holds as long as the number texts cannot form new
/// placeholders themselves; for texts that can, a row falls back to filling the whole block.
class StatsBlockWriter {
public:
    /// Writes to the end of `text`, whose block begins at byte `blockBegin` and may already
    /// hold placeholders of its own. The text before the block is never filled.
    explicit StatsBlockWriter(std::string& text, std::size_t blockBegin = 0);

    /// Appends the template of `row` with every "%1" replaced by its label, then replaces
    /// every "%2", "%3" and "%4" of the block by its three number texts, in that order. On an
    /// error the block is left as it was.
    void appendRow(const StatsRow& row);

    /// The same for a template and texts that are used once.
    void appendRow(std::string_view sRowTemplate, std::string_view label, std::string_view t2,
                   std::string_view t3, std::string_view t4);

private:
    /// The block of m_text, from m_blockBegin to the end.
    std::string_view block() const;

    std::string& m_text;
    const std::size_t m_blockBegin;
    bool m_holdsNumberPlaceholder;
};

}  // namespace zrk
