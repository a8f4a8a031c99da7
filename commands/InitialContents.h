// The texts the main window's fields hold when it opens.
#pragma once

#include <string_view>

namespace zrk {

inline constexpr std::string_view kInitialLogPath = "Location of TeskLogFile.txt";
inline constexpr std::string_view kInitialTemplatePath = "Location of HTMLInfo.html";
inline constexpr std::string_view kInitialAlias = "Game Alias";
inline constexpr std::string_view kInitialAddress = "IP Address";
inline constexpr std::string_view kInitialPassword = "Password";
inline constexpr std::string_view kInitialPageText =
    "Input your HTML code here, when you want to include your stats, type <stats>\r\n";

}  // namespace zrk
