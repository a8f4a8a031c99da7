// The one error type of the program and the quoting of texts in its descriptions.
#include "text/Error.h"

#include <cstddef>

namespace zrk {

namespace {

constexpr std::size_t kMostQuotedBytes = 40;

}  // namespace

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
    quoted.append(text.substr(0, cut));
    if (cut < text.size()) {
        quoted.append("...");
    }
    quoted.push_back('"');
    return quoted;
}

}  // namespace zrk
