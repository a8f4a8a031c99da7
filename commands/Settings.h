// The settings file that keeps the four working texts from one start to the next.
#pragma once

#include <string_view>

#include "commands/ClientWindow.h"

namespace zrk {

/// The settings file, in the working folder.
inline constexpr std::string_view kSettingsFileName = "FileInfo.zrk";

/// Restores txtfile, txthtml1, txtalias and txthtmlinfo from the settings file when it exists
/// and holds all four items; otherwise leaves the fields as they are. Never fails.
void LoadSettings(ClientWindow& window);

/// Writes the current texts of txtfile, txthtml1, txtalias and txthtmlinfo to the settings
/// file, replacing it atomically. Raises an Error when the file cannot be written.
void SaveSettings(const ClientWindow& window);

}  // namespace zrk
