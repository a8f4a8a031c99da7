// Decoding the bytes of a file to the UTF-8 text the program works on.
#pragma once

#include <string>
#include <string_view>

namespace zrk {

/// Decodes file bytes to UTF-8: a leading UTF-8 byte-order mark is dropped, then valid UTF-8
/// is kept and any other text is taken as Windows-1252.
std::string DecodeFileText(std::string bytes);

/// `bytes` without a leading UTF-8 byte-order mark, which only says how a file is encoded.
std::string_view WithoutByteOrderMark(std::string_view bytes);

/// Whether `bytes` is well-formed UTF-8: no overlong forms, no surrogates, nothing past
/// U+10FFFF, no sequence cut short.
bool IsValidUtf8(std::string_view bytes);

/// The UTF-8 text of `bytes` taken as Windows-1252, in a string of exactly its size.
std::string Windows1252ToUtf8(std::string_view bytes);

}  // namespace zrk
