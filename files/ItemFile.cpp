// Sequential item files: the free-format item input and the quoted item output.
#include "files/ItemFile.h"

#include <string>
#include <utility>

#include "files/FileText.h"
#include "text/ByteScan.h"
#include "text/Error.h"
#include "text/TextDecoding.h"

namespace zrk {
namespace {

bool IsBlank(char character) {
    return character == ' ' || character == '\t';
}

std::size_t SkipBlanks(std::string_view text, std::size_t position) {
    while (position < text.size() && IsBlank(text[position])) {
        ++position;
    }
    return position;
}

// Gives the position of the comma or line end at or after `position`, or the end of the text.
// Most of a long kill log is item text between these bytes, so they are searched for sixteen
// bytes at a time.
std::size_t FindItemEnd(std::string_view text, std::size_t position) {
    return FindMarkedByte(text, position, [](ByteBlock block) {
        return (block == RepeatedByte(',')) | (block == RepeatedByte('\r')) |
               (block == RepeatedByte('\n'));
    });
}

std::string_view WithoutTrailingBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Moves past the comma or line end at `position`, if there is one; CR LF is one line end.
std::size_t PassDelimiter(std::string_view text, std::size_t position) {
    if (position >= text.size()) {
        return position;
    }
    if (text[position] == '\r' && position + 1 < text.size() && text[position + 1] == '\n') {
        return position + 2;
    }
    return position + 1;
}

// Appends the quoted part that starts at `position`, just after its opening quote, to `item`
// and gives the position after its closing quote. Two double quotes in a row stand for one;
// without a closing quote the part runs to the end of the text.
std::size_t ReadQuotedPart(std::string_view text, std::size_t position, std::string& item) {
    for (;;) {
        const std::size_t quote = text.find('"', position);
        if (quote == std::string_view::npos) {
            item.append(text.substr(position));
            return text.size();
        }
        item.append(text.substr(position, quote - position));
        if (quote + 1 < text.size() && text[quote + 1] == '"') {
            item.push_back('"');
            position = quote + 2;
            continue;
        }
        return quote + 1;
    }
}

// Raises 75 when `bytes` were mapped and the file was cut short since, so that no item read
// from the zero bytes in place of the lost part is taken for the file's own.
void CheckNotCutShort(const FileBytes& bytes, const std::string& path, std::string_view what) {
    if (bytes.shrank()) {
        throw Error(kPathFileAccessError, "Path/File access error: " + std::string(what) + " " +
                                              QuotedPathForDescription(path) +
                                              " was cut short while it was read.");
    }
}

void AppendQuoted(std::string& line, std::string_view item) {
    line.push_back('"');
    for (const char character : item) {
        if (character == '"') {
            line.push_back('"');
        }
        line.push_back(character);
    }
    line.push_back('"');
}

}  // namespace

ItemReader OpenItemReader(const std::string& path, std::string_view what) {
    FileBytes bytes = OpenFileBytes(path, what);
    const std::string_view text = WithoutByteOrderMark(bytes.bytes());
    if (IsValidUtf8(text)) {
        // UTF-8 needs no decoding: the reader reads the file's bytes where they are.
        const std::size_t textStart = bytes.bytes().size() - text.size();
        CheckNotCutShort(bytes, path, what);
        return ItemReader(path, std::move(bytes), textStart, std::string(what));
    }
    std::string decoded = Windows1252ToUtf8(text);
    CheckNotCutShort(bytes, path, what);
    return ItemReader(path, std::move(decoded), std::string(what));
}

bool AtEnd(const ItemReader& reader) {
    return !reader.m_open || reader.m_position >= reader.text().size();
}

std::string_view ReadItemView(ItemReader& reader) {
    if (AtEnd(reader)) {
        throw Error(kInputPastEndOfFile, "Input past end of file: " + reader.m_what + " \"" +
                                             reader.m_path + "\" holds no more items.");
    }
    const std::string_view text = reader.text();
    const std::size_t start = SkipBlanks(text, reader.m_position);
    std::size_t position = start;
    const bool quoted = start < text.size() && text[start] == '"';
    if (quoted) {
        reader.m_item.clear();
        position = ReadQuotedPart(text, start + 1, reader.m_item);
    }
    // Text behind a closing quote joins the item, read as an unquoted item is: up to the
    // comma or line end, without its trailing blanks.
    const std::size_t end = FindItemEnd(text, position);
    const std::string_view rest = WithoutTrailingBlanks(text.substr(position, end - position));
    reader.m_position = PassDelimiter(text, end);
    CheckNotCutShort(reader.m_content, reader.m_path, reader.m_what);
    if (!quoted) {
        // An unquoted item is a piece of the file's text as it stands.
        return rest;
    }
    reader.m_item.append(rest);
    return reader.m_item;
}

std::size_t ItemsLeftAtMost(const ItemReader& reader) {
    // Each item takes at least one byte: its delimiter, or for the last one what is left.
    return AtEnd(reader) ? 0 : reader.text().size() - reader.m_position;
}

std::string ReadItem(ItemReader& reader) {
    return std::string(ReadItemView(reader));
}

void CloseItemReader(ItemReader& reader) {
    // The bytes are let go of whatever the check finds.
    const FileBytes content = std::move(reader.m_content);
    reader.m_content = FileBytes();
    reader.m_textStart = 0;
    reader.m_position = 0;
    reader.m_open = false;
    CheckNotCutShort(content, reader.m_path, reader.m_what);
}

void WriteQuotedLine(const std::string& path, const std::vector<std::string>& items,
                     std::string_view what) {
    std::size_t size = 2;
    for (const std::string& item : items) {
        size += item.size() + 3;
    }
    std::string line;
    line.reserve(size);
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (index > 0) {
            line.push_back(',');
        }
        AppendQuoted(line, items[index]);
    }
    line.append("\r\n");
    WriteFileAtomically(path, line, what);
}

}  // namespace zrk
