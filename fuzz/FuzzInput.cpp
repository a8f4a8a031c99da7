// The pieces a fuzz input is cut into, and the check that stops a run on a wrong result.
#include "fuzz/FuzzInput.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "text/Error.h"

namespace zrk::fuzzing {

// An empty input gives an empty view without using `data`, which may then be null. Otherwise the
// view borrows the caller's bytes, so it and every part cut from it are valid only as long as they
// are.
std::string_view InputText(const std::uint8_t* data, std::size_t size) {
    // libFuzzer's bytes are the program's text bytes; char and uint8_t share their layout.
    return size == 0 ? std::string_view()
                     : std::string_view(reinterpret_cast<const char*>(data), size);
}

std::vector<std::string_view> InputParts(const std::uint8_t* data, std::size_t size,
                                         std::size_t count) {
    std::string_view rest = InputText(data, size);
    std::vector<std::string_view> parts;
    // Stops one text short of `count`, so that the last one takes the rest uncut: with a `count`
    // of 2, "a", 0xFF, "b", 0xFF, "c" gives "a" and then "b", 0xFF, "c".
    while (parts.size() + 1 < count) {
        const std::size_t end = rest.find(kPartEnd);
        if (end == std::string_view::npos) {
            break;
        }
        parts.push_back(rest.substr(0, end));
        rest.remove_prefix(end + 1);
    }
    parts.push_back(rest);
    // Adds empty views for texts the input did not reach; with a `count` of 0 it drops the one
    // just pushed.
    parts.resize(count);
    return parts;
}

std::vector<std::string_view> AllInputParts(const std::uint8_t* data, std::size_t size) {
    std::string_view rest = InputText(data, size);
    std::vector<std::string_view> parts;
    // A closing 0xFF ends the last text and starts no empty one after it, while two 0xFF bytes
    // alone give two empty texts.
    while (!rest.empty()) {
        const std::size_t end = rest.find(kPartEnd);
        parts.push_back(rest.substr(0, end));
        // The test for npos matters: npos + 1 wraps to 0, which would remove nothing and keep the
        // loop from ending.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return parts;
}

std::int32_t NumberAt(std::string_view part, std::size_t index, std::int32_t absent) {
    std::size_t begin = 0;
    for (std::size_t word = 0;; ++word) {
        begin = part.find_first_not_of(' ', begin);
        if (begin == std::string_view::npos) {
            return absent;
        }
        const std::size_t end = std::min(part.find(' ', begin), part.size());
        if (word == index) {
            std::int32_t value = 0;
            const auto [stop, error] =
                std::from_chars(part.data() + begin, part.data() + end, value);
            // The conversion stops at the first character that is no digit, so "12x" fails the
            // test of `stop`, and 2147483648 fails by its range error.
            return error == std::errc() && stop == part.data() + end ? value : absent;
        }
        begin = end;
    }
}

void Require(bool condition, std::string_view what, std::string_view actual,
             std::string_view expected) {
    if (condition) {
        return;
    }
    std::fprintf(stderr, "wrong result: %s\n", std::string(what).c_str());
    if (!actual.empty() || !expected.empty()) {
        std::fprintf(stderr, "  got:      \"%s\"\n  expected: \"%s\"\n",
                     ShownSafely(actual).c_str(), ShownSafely(expected).c_str());
    }
    std::abort();
}

}  // namespace zrk::fuzzing
