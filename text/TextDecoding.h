// Decoding the bytes of a file to the UTF-8 text the program works on.
#pragma once

#include <string>

namespace zrk {

/// Decodes file bytes to UTF-8: a leading UTF-8 byte-order mark is dropped, then valid UTF-8
/// is kept and any other text is taken as Windows-1252.
std::string DecodeFileText(std::string bytes);

}  // namespace zrk
