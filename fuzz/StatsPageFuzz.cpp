// Fuzz target: the page phase of a search over an arbitrary kill log, row template, alias and
// page text, compared with the stats page built by its plain steps.
//
// Input: the kill log's bytes, the row template's bytes, the alias and the page text, each
// ended by 0xFF. The log and the template are written to files, as the search reads them.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "files/ItemFile.h"
#include "fuzz/FuzzInput.h"
#include "report/RowTemplate.h"
#include "report/StatsBlock.h"
#include "scan/KillLogScan.h"
#include "scan/ScanResult.h"
#include "tests/report/LiteralStatsPage.h"
#include "tests/support/TempFolder.h"
#include "text/Error.h"
#include "text/StringHelpers.h"
#include "text/TextDecoding.h"

namespace {

using zrk::ScanResult;
using zrk::fuzzing::Require;

/// The plain steps take time in the square of the input, so longer inputs are left alone.
constexpr std::size_t kMostInputBytes = 2048;

/// One folder for the whole run, overwritten by each input and removed at the end.
const zrk::testing::TempFolder& Folder() {
    static const zrk::testing::TempFolder folder;
    return folder;
}

std::optional<int> ErrorOf(const std::function<void()>& step) {
    try {
        step();
        return std::nullopt;
    } catch (const zrk::Error& error) {
        return error.number();
    }
}

/// The template's items read to the end and joined with nothing between them.
std::string TemplateText(std::string_view bytes) {
    zrk::ItemReader reader("row.html", zrk::DecodeFileText(std::string(bytes)));
    std::string text;
    while (!zrk::AtEnd(reader)) {
        text += zrk::ReadItem(reader);
    }
    return text;
}

void RequireSameError(std::optional<int> actual, std::optional<int> expected,
                      std::string_view what) {
    Require(actual == expected, what, "error " + std::to_string(actual.value_or(0)),
            "error " + std::to_string(expected.value_or(0)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kMostInputBytes) {
        return 0;
    }
    const auto parts = zrk::fuzzing::InputParts(data, size, 4);
    const std::string logPath = Folder().write("log.txt", parts[0]);
    const std::string templatePath = Folder().write("row.html", parts[1]);
    const std::string_view alias = parts[2];
    const std::string_view page = parts[3];

    ScanResult result;
    if (const auto error = ErrorOf([&] { result = zrk::ScanKillLog(logPath); })) {
        // The search ends before its page phase; only the scan's own errors may end it.
        Require(*error == zrk::kSubscriptOutOfRange || *error == zrk::kOverflow,
                "a kill log fails only on a short record (9) or an overflow (6)",
                "error " + std::to_string(*error));
        return 0;
    }

    const std::string templateText = TemplateText(parts[1]);
    std::string row;
    std::string literalRow;
    RequireSameError(
        ErrorOf([&] { zrk::BuildSummaryRow(row, templatePath, alias, result); }), ErrorOf([&] {
            literalRow = zrk::testing::LiteralSummaryRow("", templateText, alias, result);
        }),
        "the summary row fails exactly when its plain steps do");
    Require(row == literalRow, "the summary row is filled as by its plain steps", row, literalRow);

    const std::string sRowTemplate = zrk::LoadRowTemplate(templatePath);
    Require(sRowTemplate == templateText, "the row template is the template's text", sRowTemplate,
            templateText);

    ScanResult fast = result;
    ScanResult literal = result;
    std::string built;
    std::string expected;
    RequireSameError(
        ErrorOf([&] { built = zrk::BuildStatsPage(fast, sRowTemplate, page); }), ErrorOf([&] {
            const std::string block = zrk::testing::LiteralBuildStatsBlock(literal, sRowTemplate);
            expected = zrk::Replace(page, "<stats>", block, 1, -1, 0);
        }),
        "the page fails exactly when its plain steps do");
    Require(built == expected, "the page holds the block built by the plain steps", built,
            expected);
    Require(fast.type == literal.type, "repeated types are marked as by the double loop");
    return 0;
}
