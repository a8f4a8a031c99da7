// The one error type of the program and the quoting of texts in its descriptions.
#include "text/Error.h"

#include <cstddef>

namespace zrk {

namespace {

constexpr std::size_t kMostQuotedBytes = 40;

}  // namespace

std::string ShownSafely(std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F) {
            shown += "\\x";
            shown += kHexDigits[byte >> 4];
            shown += kHexDigits[byte & 0xF];
        } else if (byte == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            // A C1 control in UTF-8; U+009B alone starts a terminal command.
            const auto code = static_cast<unsigned char>(text[++i]);
            shown += "\\u00";
            shown += kHexDigits[code >> 4];
            shown += kHexDigits[code & 0xF];
        } else {
            shown += text[i];
        }
    }
    return shown;
}

std::string QuotedPathForDescription(std::string_view path) {
    return "\"" + ShownSafely(path) + "\"";
}

std::string QuotedForDescription(std::string_view text) {
    std::size_t cut = text.size();
    if (cut > kMostQuotedBytes) {
        cut = kMostQuotedBytes;
        // Back off over UTF-8 continuation bytes, so that no character is cut in two.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
            --cut;
        }
    }
    std::string quoted = "\"";
    quoted.append(ShownSafely(text.substr(0, cut)));
    if (cut < text.size()) {
        quoted.append("...");
    }
    quoted.push_back('"');
    return quoted;
}

}  // namespace zrk
