// Fuzz target: the settings round trip. Any four texts, quotes and line ends included, saved
// by SaveSettings and loaded by LoadSettings into a new window come back unchanged, and the
// file holds them in the quoted item form.
//
// Input: the four texts, each ended by 0xFF; bytes that are not UTF-8 are taken as
// Windows-1252 first, since a window holds UTF-8 text only.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "commands/InMemoryWindow.h"
#include "commands/Settings.h"
#include "files/FileText.h"
#include "fuzz/FuzzInput.h"
#include "tests/support/TempFolder.h"
#include "text/TextDecoding.h"

namespace {

using zrk::TextField;
using zrk::fuzzing::Require;

constexpr std::array<TextField, 4> kSavedFields = {TextField::txtfile, TextField::txthtml1,
                                                   TextField::txtalias, TextField::txthtmlinfo};

/// The folder the settings file of every input is written to, removed at the end of the run.
/// It is the working folder only while an input runs, so that the fuzzer's own relative paths
/// keep their meaning.
const zrk::testing::TempFolder& Folder() {
    static const zrk::testing::TempFolder folder;
    return folder;
}

/// The line that holds `items`: each in double quotes with a double quote inside doubled,
/// separated by commas, ended by CR LF.
std::string QuotedLine(const std::array<std::string, 4>& items) {
    std::string line;
    for (const std::string& item : items) {
        line += line.empty() ? "\"" : ",\"";
        for (const char c : item) {
            line += c == '"' ? "\"\"" : std::string(1, c);
        }
        line += '"';
    }
    return line + "\r\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const zrk::testing::ScopedWorkingFolder inFolder(Folder().path());
    const auto parts = zrk::fuzzing::InputParts(data, size, 4);
    std::array<std::string, 4> items;
    zrk::InMemoryWindow saving;
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i] = zrk::DecodeFileText(std::string(parts[i]));
        saving.setText(kSavedFields[i], items[i]);
    }
    zrk::SaveSettings(saving);

    const std::string file = zrk::ReadFileBytes(std::string(zrk::kSettingsFileName), "the file");
    const std::string line = QuotedLine(items);
    Require(file == line, "the settings file holds one quoted line of the four texts", file, line);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(".")) {
        ++files;
    }
    Require(files == 1, "saving leaves no temporary file behind");

    zrk::InMemoryWindow loading;
    zrk::LoadSettings(loading);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string text = loading.text(kSavedFields[i]);
        Require(text == items[i], "each saved text comes back unchanged", text, items[i]);
    }
    return 0;
}
