// Decoding file bytes to the UTF-8 text the program works on.
#include "text/TextDecoding.h"

#include <array>
#include <string_view>

#include "text/ByteScan.h"

namespace zrk {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The code points of the bytes 0x80 to 0x9F in Windows-1252. The five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their own value as a C1 control.
constexpr std::array<char16_t, 32> kWindows1252C1 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Gives the position of the first byte at or after `from` that is not ASCII; the files read
// are mostly ASCII, so this is where decoding spends its time.
std::size_t SkipAscii(std::string_view bytes, std::size_t from) {
    return FindMarkedByte(bytes, from, [](ByteBlock block) { return block > RepeatedByte(0x7F); });
}

// Appends a code point below U+10000 as UTF-8.
void AppendUtf8(std::string& out, char16_t codePoint) {
    if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    }
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
}

// The code point of a byte that is not ASCII.
char16_t Windows1252CodePoint(unsigned char byte) {
    return byte < 0xA0 ? kWindows1252C1[byte - 0x80] : char16_t{byte};
}

// The number of UTF-8 bytes of a code point below U+10000 that is not ASCII.
std::size_t Utf8Length(char16_t codePoint) {
    return codePoint < 0x800 ? 2 : 3;
}

}  // namespace

std::string_view WithoutByteOrderMark(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark)) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    return bytes;
}

bool IsValidUtf8(std::string_view bytes) {
    std::size_t position = SkipAscii(bytes, 0);
    while (position < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[position]);
        std::size_t length = 0;
        // The range of the second byte narrows after some lead bytes to rule out the forms
        // above.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (bytes.size() - position < length) {
            return false;
        }
        const auto second = static_cast<unsigned char>(bytes[position + 1]);
        if (second < low || second > high) {
            return false;
        }
        for (std::size_t index = 2; index < length; ++index) {
            if ((static_cast<unsigned char>(bytes[position + index]) & 0xC0) != 0x80) {
                return false;
            }
        }
        position = SkipAscii(bytes, position + length);
    }
    return true;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    // A first pass sizes the text exactly, so that a long file in memory beside its decoded
    // text takes no room beyond the two: most bytes are ASCII and stay one byte.
    std::size_t size = bytes.size();
    for (std::size_t at = SkipAscii(bytes, 0); at < bytes.size(); at = SkipAscii(bytes, at + 1)) {
        size += Utf8Length(Windows1252CodePoint(static_cast<unsigned char>(bytes[at]))) - 1;
    }
    std::string out;
    out.reserve(size);
    std::size_t position = 0;
    while (position < bytes.size()) {
        const std::size_t asciiEnd = SkipAscii(bytes, position);
        out.append(bytes.substr(position, asciiEnd - position));
        if (asciiEnd == bytes.size()) {
            break;
        }
        AppendUtf8(out, Windows1252CodePoint(static_cast<unsigned char>(bytes[asciiEnd])));
        position = asciiEnd + 1;
    }
    return out;
}

std::string DecodeFileText(std::string bytes) {
    // The mark is dropped even when the rest turns out not to be UTF-8; left in, it would
    // become part of the first item.
    if (bytes.starts_with(kByteOrderMark)) {
        bytes.erase(0, kByteOrderMark.size());
    }
    if (IsValidUtf8(bytes)) {
        return bytes;
    }
    return Windows1252ToUtf8(bytes);
}

}  // namespace zrk
