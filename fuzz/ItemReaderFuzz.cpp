// Fuzz target: the item reader over arbitrary file bytes, read to the end and read as exactly
// four items, compared with a plain reading of the item rules.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/ItemFile.h"
#include "fuzz/FuzzInput.h"
#include "text/Error.h"
#include "text/TextDecoding.h"

namespace {

using zrk::fuzzing::Require;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Whether `text` is well-formed UTF-8: no stray or missing continuation bytes, no overlong
/// form, no surrogate and nothing past U+10FFFF.
bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t point = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            point = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            point = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            point = lead & 0x07;
        } else {
            return false;
        }
        if (text.size() - i < length) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            point = (point << 6) | (next & 0x3F);
        }
        const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool EndsItem(char c) {
    return c == ',' || c == '\r' || c == '\n';
}

/// The item rules read plainly, one byte at a time: blanks in front are passed over; a quoted
/// part runs to the next lone double quote (two in a row stand for one) or to the end; what
/// follows, up to a comma or line end, joins the item without its trailing blanks; CR LF is
/// one line end.
class LiteralItemReader {
public:
    explicit LiteralItemReader(std::string_view text) : m_text(text) {}

    bool atEnd() const { return m_position >= m_text.size(); }

    std::string readItem() {
        while (!atEnd() && IsBlank(m_text[m_position])) {
            ++m_position;
        }
        std::string item;
        if (!atEnd() && m_text[m_position] == '"') {
            ++m_position;
            while (!atEnd()) {
                const char c = m_text[m_position++];
                if (c != '"') {
                    item += c;
                } else if (!atEnd() && m_text[m_position] == '"') {
                    item += '"';
                    ++m_position;
                } else {
                    break;
                }
            }
        }
        std::string rest;
        while (!atEnd() && !EndsItem(m_text[m_position])) {
            rest += m_text[m_position++];
        }
        while (!rest.empty() && IsBlank(rest.back())) {
            rest.pop_back();
        }
        item += rest;
        if (!atEnd()) {
            const bool crlf = m_text[m_position] == '\r' && m_position + 1 < m_text.size() &&
                              m_text[m_position + 1] == '\n';
            m_position += crlf ? 2 : 1;
        }
        return item;
    }

private:
    std::string_view m_text;
    std::size_t m_position = 0;
};

std::vector<std::string> LiteralItems(std::string_view text) {
    LiteralItemReader reader(text);
    std::vector<std::string> items;
    while (!reader.atEnd()) {
        items.push_back(reader.readItem());
    }
    return items;
}

void CheckDecoding(std::string_view bytes, const std::string& text) {
    Require(IsUtf8(text), "the decoded text is valid UTF-8", text);
    std::string_view body = bytes;
    if (body.starts_with(kByteOrderMark)) {
        body.remove_prefix(kByteOrderMark.size());
    }
    if (IsUtf8(body)) {
        Require(text == body, "valid UTF-8 is kept as it is, without a byte-order mark", text,
                body);
    } else {
        Require(text.size() >= body.size(), "Windows-1252 gives at least a byte per byte", text,
                body);
    }
}

/// Reads to the end, as the kill log and the row template are read, by both reading calls.
void CheckReadToEnd(const std::string& text, const std::vector<std::string>& expected) {
    zrk::ItemReader byCopy("input", text);
    zrk::ItemReader byView("input", text);
    std::size_t count = 0;
    while (!zrk::AtEnd(byCopy)) {
        Require(!zrk::AtEnd(byView), "both readers end together");
        Require(count < expected.size(), "no more items than the plain reading gives");
        const std::size_t leftAtMost = zrk::ItemsLeftAtMost(byCopy);
        Require(leftAtMost >= expected.size() - count, "ItemsLeftAtMost bounds the items left");
        const std::string item = zrk::ReadItem(byCopy);
        Require(item == expected[count], "ReadItem gives the item of the plain reading", item,
                expected[count]);
        const std::string_view view = zrk::ReadItemView(byView);
        Require(view == item, "ReadItemView gives what ReadItem gives", view, item);
        ++count;
    }
    Require(zrk::AtEnd(byView), "both readers end together");
    Require(count == expected.size(), "as many items as the plain reading gives");
    Require(zrk::ItemsLeftAtMost(byCopy) == 0, "nothing is left at the end");
}

/// Reads exactly four items without end tests, as the settings file is read, then closes.
void CheckFixedCount(const std::string& text, const std::vector<std::string>& expected) {
    zrk::ItemReader reader("FileInfo.zrk", text, "the settings file");
    for (std::size_t i = 0; i < 4; ++i) {
        try {
            const std::string item = zrk::ReadItem(reader);
            Require(i < expected.size() && item == expected[i],
                    "a fixed-count read gives the items of the plain reading", item,
                    i < expected.size() ? expected[i] : "(no item)");
        } catch (const zrk::Error& error) {
            Require(error.number() == zrk::kInputPastEndOfFile && i == expected.size(),
                    "only a read past the last item fails, with input past end of file (62)",
                    error.description());
            return;
        }
    }
    zrk::CloseItemReader(reader);
    Require(zrk::AtEnd(reader), "a closed reader is at its end");
    try {
        zrk::ReadItem(reader);
        Require(false, "a closed reader gives no item");
    } catch (const zrk::Error& error) {
        Require(error.number() == zrk::kInputPastEndOfFile, "reading a closed reader gives 62",
                error.description());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = zrk::fuzzing::InputText(data, size);
    // The reader is built on the decoded text, as OpenItemReader builds it from a file.
    const std::string text = zrk::DecodeFileText(std::string(bytes));
    CheckDecoding(bytes, text);
    const std::vector<std::string> expected = LiteralItems(text);
    CheckReadToEnd(text, expected);
    CheckFixedCount(text, expected);
    return 0;
}
