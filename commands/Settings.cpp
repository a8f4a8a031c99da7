// The settings file that keeps the four working texts from one start to the next.
#include "commands/Settings.h"

#include <array>
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "files/FileSystemObject.h"
#include "files/ItemFile.h"

namespace zrk {

namespace {

/// How error descriptions name the file.
constexpr std::string_view kSettingsFileWhat = "the settings file";

/// The fields the file keeps, in file order. The address and the password are never saved.
constexpr std::array<TextField, 4> kSavedFields = {
    TextField::txtfile,
    TextField::txthtml1,
    TextField::txtalias,
    TextField::txthtmlinfo,
};

}  // namespace

void LoadSettings(ClientWindow& window) {
    const std::string name(kSettingsFileName);
    if (!FileExists(name)) {
        return;
    }
    std::vector<std::string> items;
    try {
        ItemReader reader = OpenItemReader(GetAbsolutePathName(name), kSettingsFileWhat);
        // A fixed count without end tests: a short file raises input past end of file here.
        for (std::size_t i = 0; i < kSavedFields.size(); ++i) {
            items.push_back(ReadItem(reader));
        }
        CloseItemReader(reader);
    } catch (const std::exception&) {
        // Start-up goes on with the fields as they are: an unreadable or short file gives
        // no field at all rather than a mix of saved and initial texts, and no message.
        return;
    }
    for (std::size_t i = 0; i < kSavedFields.size(); ++i) {
        window.setText(kSavedFields[i], items[i]);
    }
}

void SaveSettings(const ClientWindow& window) {
    const std::string name(kSettingsFileName);
    std::vector<std::string> items;
    for (const TextField field : kSavedFields) {
        items.push_back(window.text(field));
    }
    WriteQuotedLine(name, items, kSettingsFileWhat);
}

}  // namespace zrk
