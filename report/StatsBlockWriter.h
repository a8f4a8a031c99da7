// A statistics block under construction, appended row by row in time linear in its length.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zrk {

/// Whether `text` holds one of the number placeholders "%2", "%3" or "%4".
bool HoldsNumberPlaceholder(std::string_view text);

/// Grows a block by rows exactly as filling every number placeholder over the whole block
/// after each row would, while filling only the new row wherever that gives the same text.
///
/// Filling the whole block removes every "%2", "%3" and "%4" from it, so before the next row
/// only a placeholder that forms across the join (the block ends in "%", the row begins with
/// 2, 3 or 4) can involve old text. That holds as long as the number texts cannot form new
/// placeholders themselves; for texts that can, a row falls back to filling the whole block.
class StatsBlockWriter {
public:
    /// Writes to the end of `block`, which may already hold placeholders of its own.
    explicit StatsBlockWriter(std::string& block);

    /// Appends `sRowTemplate` with every "%1" replaced by `label`, then replaces every "%2",
    /// "%3" and "%4" of the block by `t2`, `t3` and `t4`, in that order. On an error the
    /// block is left as it was.
    void appendRow(std::string_view sRowTemplate, std::string_view label, std::string_view t2,
                   std::string_view t3, std::string_view t4);

private:
    /// Appends `row` with its placeholders filled where they stand: "%1" by `label` when
    /// there is one, "%2" to "%4" by the number texts.
    void appendFilled(std::string_view row, std::optional<std::string_view> label,
                      std::string_view t2, std::string_view t3, std::string_view t4);

    std::string& m_block;
    bool m_holdsNumberPlaceholder;
};

}  // namespace zrk
