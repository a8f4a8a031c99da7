// Sequential item files: the free-format item input and the quoted item output.
//
// Every file the program reads is cut into items here: an item ends at a comma or a line end
// (CR, LF or CR LF), blanks around an unquoted item are dropped, and a double-quoted item may
// hold commas and line ends. Files are decoded as UTF-8, or as Windows-1252 when they are
// not valid UTF-8; a UTF-8 byte-order mark is dropped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/FileText.h"

namespace zrk {

/// One file opened for reading item by item; the read position only moves forward.
class ItemReader {
public:
    /// A reader on `text`, the decoded content of the file at `path`; `what` names the file
    /// in error descriptions.
    ItemReader(std::string path, std::string text, std::string what = "the file")
        : m_path(std::move(path)), m_content(std::move(text)), m_what(std::move(what)) {}
    /// A reader on the bytes of the file at `path` as they stand, from `textStart` on, which
    /// must be UTF-8; `what` names the file in error descriptions.
    ItemReader(std::string path, FileBytes bytes, std::size_t textStart, std::string what)
        : m_path(std::move(path)),
          m_content(std::move(bytes)),
          m_textStart(textStart),
          m_what(std::move(what)) {}

    const std::string& path() const { return m_path; }

private:
    friend bool AtEnd(const ItemReader& reader);
    friend std::string_view ReadItemView(ItemReader& reader);
    friend std::size_t ItemsLeftAtMost(const ItemReader& reader);
    friend void CloseItemReader(ItemReader& reader);

    /// The whole file as UTF-8 text.
    std::string_view text() const { return m_content.bytes().substr(m_textStart); }

    std::string m_path;
    FileBytes m_content;          ///< the file as it stands when it is UTF-8, else its decoded text
    std::size_t m_textStart = 0;  ///< where the text starts in m_content: behind a byte-order mark
    std::string m_what;  ///< how error descriptions name the file, for example "the kill log"
    std::string m_item;  ///< the last item read, when it could not be a view into the text
    std::size_t m_position = 0;
    bool m_open = true;
};

/// Opens the file at `path` for reading. `what` names the file in error descriptions (for
/// example "the kill log"). A missing file raises 53; a missing folder 76; a folder 75; no
/// access 70; an empty path or one with a NUL byte 52. The file is mapped or read whole and
/// closed before this returns, so no handle outlives a failure; a UTF-8 file is read in place
/// in its mapping, any other is decoded.
ItemReader OpenItemReader(const std::string& path, std::string_view what = "the file");

/// Whether no character is left to read.
bool AtEnd(const ItemReader& reader);

/// Gives the next item and moves past it and the delimiter that ends it; raises 62 when
/// the reader is already at the end, and 75 when the file was cut short while it was read.
std::string ReadItem(ItemReader& reader);

/// The same as ReadItem, as a view that stays valid until the next read from `reader`; a
/// long kill log is read this way without an allocation per item.
std::string_view ReadItemView(ItemReader& reader);

/// A number that the items still to be read cannot pass, so that a reader can make room for
/// all of them before it reads.
std::size_t ItemsLeftAtMost(const ItemReader& reader);

/// Ends reading; the reader gives no more items. Raises 75 when the file was cut short while
/// it was read, which may have changed items already given.
void CloseItemReader(ItemReader& reader);

/// Writes `items` to `path` as one line: each in double quotes (a double quote inside an item
/// doubled), separated by commas, ended by CR LF. The file is replaced atomically: a failure
/// leaves any earlier file at `path` as it was. `what` names the file in error descriptions.
void WriteQuotedLine(const std::string& path, const std::vector<std::string>& items,
                     std::string_view what = "the file");

}  // namespace zrk
