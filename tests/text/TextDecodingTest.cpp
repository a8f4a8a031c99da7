// Tests of the decoding of file bytes: UTF-8 kept, Windows-1252 converted, the byte-order mark
// dropped.
#include "text/TextDecoding.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace zrk {
namespace {

// Checks the decoding of file bytes against one table of rows, each holding input bytes and the
// UTF-8 text expected from them. The table is run twice: through DecodeFileText as a whole, and
// through the separate steps put together by hand. A last test feeds all 256 byte values to the
// Windows-1252 conversion and checks the size of its buffer too.
struct DecodeCase {
    const char* name;
    // Built from a plain literal, so the view ends at the first zero byte; a row holding one needs
    // an explicit length.
    std::string_view bytes;
    std::string_view text;
};

// A hex escape takes in every hex digit after it, so the mark and a following "abc" or "caf" must
// stay separate literals.
const DecodeCase kDecodeCases[] = {
    {"ASCII text is kept", "7/3/7/2,FlagCap\r\n", "7/3/7/2,FlagCap\r\n"},
    {"a leading byte-order mark is dropped",
     "\xEF\xBB\xBF"
     "abc",
     "abc"},
    {"a byte-order mark alone gives the empty text", "\xEF\xBB\xBF", ""},
    {"a byte-order mark later in the text stays", "a\xEF\xBB\xBF", "a\xEF\xBB\xBF"},
    {"two- to four-byte UTF-8 sequences are kept", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xAF",
     "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xAF"},
    {"0xE9 is the letter e with acute accent", "caf\xE9", "caf\xC3\xA9"},
    {"0x80 is the euro sign", "\x80", "\xE2\x82\xAC"},
    {"0x8A, 0x91, 0x99 and 0x9F follow the Windows-1252 table", "\x8A\x91\x99\x9F",
     "\xC5\xA0\xE2\x80\x98\xE2\x84\xA2\xC5\xB8"},
    {"the five undefined bytes become the C1 controls of the same number", "\x81\x8D\x8F\x90\x9D",
     "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
    {"0xA0 and 0xFF are the Latin-1 letters of the same number", "\xA0\xFF", "\xC2\xA0\xC3\xBF"},
    {"an overlong form is not UTF-8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
    {"an encoded surrogate is not UTF-8", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
    {"a code point past U+10FFFF is not UTF-8", "\xF4\x90\x80\x80",
     "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
    {"a sequence cut short at the end is not UTF-8", "abcdefgh\xC3", "abcdefgh\xC3\x83"},
    {"one bad byte makes the whole text Windows-1252", "\xC3\xA9 long ASCII run of text \xE9",
     "\xC3\x83\xC2\xA9 long ASCII run of text \xC3\xA9"},
    {"a byte-order mark is dropped even when the rest is Windows-1252",
     "\xEF\xBB\xBF"
     "caf\xE9",
     "caf\xC3\xA9"},
};

TEST(DecodeFileTextTest, DecodesBytesToUtf8) {
    for (const DecodeCase& testCase : kDecodeCases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(DecodeFileText(std::string(testCase.bytes)), testCase.text);
    }
}

TEST(DecodeFileTextTest, TheDecodingFunctionsAgreeWithTheWholeDecoding) {
    for (const DecodeCase& testCase : kDecodeCases) {
        SCOPED_TRACE(testCase.name);
        // The mark is itself valid UTF-8, so the check below would let it through into the text.
        const std::string_view text = WithoutByteOrderMark(testCase.bytes);
        EXPECT_EQ(IsValidUtf8(text) ? std::string(text) : Windows1252ToUtf8(text), testCase.text);
    }
}

TEST(Windows1252ToUtf8Test, SizesTheTextExactlyBeforeFillingIt) {
    // Every byte once among ASCII runs of every length, so that each byte's UTF-8 length is
    // counted in the first pass, wherever it stands in a block.
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) {
        // Run lengths cycle from 0 to 36, which shifts the bytes against sixteen-byte blocks: 0x80
        // (128) follows 17 letters.
        bytes += std::string(static_cast<std::size_t>(byte % 37), 'a');
        bytes.push_back(static_cast<char>(byte));
    }
    const std::string text = Windows1252ToUtf8(bytes);
    EXPECT_EQ(text.capacity(), text.size());
    // 0x80 follows an "a", which is not valid UTF-8, so DecodeFileText must convert too.
    EXPECT_EQ(text, DecodeFileText(bytes));
}

}  // namespace
}  // namespace zrk
