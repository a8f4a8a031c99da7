// The one error type of the program: a number and a description.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace zrk {

/// The error numbers the program raises. Messages show them in their title as "Error: N".
enum ErrorNumber : int {
    kInvalidArgument = 5,       ///< a string helper called with an argument out of its range
    kOverflow = 6,              ///< a 16-bit counter would pass 32,767
    kOutOfMemory = 7,           ///< a replacement that keeps growing its text, or memory ran out
    kSubscriptOutOfRange = 9,   ///< a kill record with fewer than four fields, an empty list
    kInternalError = 51,        ///< a failure that is none of these: a fault of the program
    kBadFileName = 52,          ///< a path that cannot name a file (empty, or holding a NUL byte)
    kFileNotFound = 53,         ///< the file does not exist
    kInputPastEndOfFile = 62,   ///< a fixed-count read past the end of a file
    kPermissionDenied = 70,     ///< the operating system refused access
    kPathFileAccessError = 75,  ///< the path names a folder, or another access error
    kPathNotFound = 76,         ///< a folder on the path does not exist
};

/// A failure of the program, carrying the number and the plain-words description the user sees.
class Error : public std::runtime_error {
public:
    Error(int number, const std::string& description)
        : std::runtime_error(description), m_number(number) {}

    /// The error number, shown in the message title.
    int number() const noexcept { return m_number; }
    /// The description, shown as the message text.
    std::string description() const { return what(); }

private:
    int m_number;
};

/// `text` in double quotes for an error description; a long text is cut after 40 bytes (never
/// inside a UTF-8 sequence) and ends in "...", so that a message box stays readable. Control
/// characters are shown escaped, as ShownSafely does.
std::string QuotedForDescription(std::string_view text);

/// A path in double quotes for an error description, whole, with control characters escaped.
std::string QuotedPathForDescription(std::string_view path);

/// `text` with every control character (U+0000 to U+001F, U+007F to U+009F) written as an
/// escape such as "\x1b" or "\u009b", so that bytes from a user's file never reach a terminal
/// or a message box as commands; every other byte stays as it is.
std::string ShownSafely(std::string_view text);

}  // namespace zrk
