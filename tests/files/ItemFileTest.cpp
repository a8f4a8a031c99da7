// Tests of the free-format item input and the quoted item output on real files.
#include "files/ItemFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/RaisedError.h"
#include "tests/support/TempFolder.h"
#include "text/Error.h"

namespace zrk {
namespace {

using Items = std::vector<std::string>;

// Reads every item of the file at `path` the way the kill log is read: while not at the end.
Items ReadToEnd(const std::string& path) {
    // The second argument is what error messages call the file. No row of these tables is expected
    // to fail, so here it shows up just when something goes wrong.
    ItemReader reader = OpenItemReader(path, "the test file");
    Items items;
    // AtEnd has to be asked before each read, because ReadItem raises an error when no item is
    // left. The number of passes is therefore the number of items.
    while (!AtEnd(reader)) {
        items.push_back(ReadItem(reader));
    }
    // Closing can itself raise an error when the file lost bytes while it was open, so the items
    // count as read just after this call has returned.
    CloseItemReader(reader);
    return items;
}

// `bytes` is the raw content of the file. It is viewed from a literal up to its first NUL, so a
// row with a NUL byte would need a view with an explicit length.
struct ReadCase {
    const char* name;
    std::string_view bytes;
    Items items;
};

// A delimiter ends the item in front of it and does not open another. So "a," gives one item,
// while ",a" gives an empty item and "a". In ",a,,b\r\n,c" the items end at the first comma, after
// "a", at the third comma, at CR LF, at the comma that starts the second line, and at the end of
// the file, which makes six. Blanks left at the end still count as something to read and give an
// empty item.
const ReadCase kReadCases[] = {
    {"an empty file yields no item", "", {}},
    {"red, green and blue without a final line end yield three items",
     "red,green\r\nblue",
     {"red", "green", "blue"}},
    {"the same file with a final CR LF yields no fourth, empty item",
     "red,green\r\nblue\r\n",
     {"red", "green", "blue"}},
    {"a line holding only CR LF yields one empty item", "a\r\n\r\nb\r\n", {"a", "", "b"}},
    {"CR-only line ends read like CR LF", "red,green\rblue\r", {"red", "green", "blue"}},
    {"LF-only line ends read like CR LF", "red,green\nblue\n", {"red", "green", "blue"}},
    {"an empty line of an LF-only file yields one empty item", "a\n\nb\n", {"a", "", "b"}},
    {"LF followed by CR is two line ends", "a\n\rb", {"a", "", "b"}},
    {"a comma directly behind another delimiter gives an empty item",
     ",a,,b\r\n,c",
     {"", "a", "", "b", "", "c"}},
    {"a comma at the very end of the file gives no empty item behind it", "a,", {"a"}},
    {"spaces and tabs in front of an item are passed over",
     " \t red,\t green\r\n  blue",
     {"red", "green", "blue"}},
    {"spaces and tabs at the end of an unquoted item are dropped",
     "7/3/7/2 \t,b  \r\nc\t",
     {"7/3/7/2", "b", "c"}},
    {"blanks inside an item stay", "a b \t c,d", {"a b \t c", "d"}},
    {"a quoted item keeps its blanks, commas and line ends, and the comma behind it ends it",
     "\" a,\r\nb \",c",
     {" a,\r\nb ", "c"}},
    {"a quoted item after leading blanks is still quoted", "  \"a,b\"\r\nc", {"a,b", "c"}},
    {"two double quotes inside a quoted item stand for one",
     "\"say \"\"hi\"\"\",\"\"\"\"",
     {"say \"hi\"", "\""}},
    {"an empty quoted item is the empty text", "\"\",x", {"", "x"}},
    {"a double quote that is not first in an item is ordinary",
     "<td class=\"x\">,y\"\"",
     {"<td class=\"x\">", "y\"\""}},
    {"text after a closing quote joins the item without its trailing blanks",
     "\" ab \" cd\"e  ,f",
     {" ab  cd\"e", "f"}},
    {"blanks alone after a closing quote are dropped", "\" a \"  \t\r\nb", {" a ", "b"}},
    {"an unclosed quote runs to the end of the file",
     "x,\"open,\r\nrest  ",
     {"x", "open,\r\nrest  "}},
    {"only blanks left at the end give one empty item", "a\r\n  \t", {"a", ""}},
    {"a file of blanks only gives one empty item", "   ", {""}},
    {"a UTF-8 byte-order mark does not become part of the first item",
     "\xEF\xBB\xBF"
     "7/7/3/2,x",
     {"7/7/3/2", "x"}},
    {"valid UTF-8 is kept", "caf\xC3\xA9,\xE2\x82\xAC", {"caf\xC3\xA9", "\xE2\x82\xAC"}},
    {"Windows-1252 bytes are read as their letters",
     "caf\xE9,\x80"
     "5",
     {"caf\xC3\xA9",
      "\xE2\x82\xAC"
      "5"}},
    {"a file with invalid UTF-8 is read as Windows-1252 throughout",
     "\xC3\xA9,\xE9",
     {"\xC3\x83\xC2\xA9", "\xC3\xA9"}},
};

TEST(ReadItemTest, ReadsEachFileIntoItsItems) {
    testing::TempFolder folder;
    for (const ReadCase& testCase : kReadCases) {
        // EXPECT_EQ does not stop the loop, so a failure needs the row's name to tell which file
        // it belongs to.
        SCOPED_TRACE(testCase.name);
        // The rows share one file name. That works because ReadToEnd has closed its reader before
        // the next row is written.
        const std::string path = folder.write("items.txt", testCase.bytes);
        EXPECT_EQ(ReadToEnd(path), testCase.items);
    }
}

TEST(ReadItemTest, FindsTheEndOfAnItemOfAnyLengthWhateverItsBytes) {
    // Items are searched for their end several bytes at a time; the end must be found at
    // every place in such a group and in the bytes left over at the end of the file. The
    // bytes of the items lie next to the delimiters' values, or are parts of UTF-8 letters.
    const std::string_view fillers[] = {
        "a", "+", "-", "\x0B", "\x0E", "\x01", std::string_view("\0", 1), "\x7F", "\xC3\xA9"};
    // CR LF is listed beside its two halves because it must end one item as a pair. Taken as two
    // delimiters it would put an empty item in front of "z".
    const std::string_view delimiters[] = {",", "\r", "\n", "\r\n"};
    testing::TempFolder folder;
    for (const std::string_view filler : fillers) {
        for (const std::string_view delimiter : delimiters) {
            // Length 0 is a file that starts with the delimiter, so its first item is empty. The
            // two-byte filler reaches 80 bytes and puts the delimiter at even offsets; the
            // one-byte fillers cover the offsets from 0 to 40 one by one.
            for (std::size_t length = 0; length <= 40; ++length) {
                std::string item;
                for (std::size_t i = 0; i < length; ++i) {
                    // Appending a view adds its full length, so the NUL filler grows the item by
                    // one byte like the letters do.
                    item += filler;
                }
                SCOPED_TRACE("an item of " + std::to_string(length) + " fillers");
                const std::string path =
                    folder.write("items.txt", item + std::string(delimiter) + "z");
                EXPECT_EQ(ReadToEnd(path), (Items{item, "z"}));
                // Without a delimiter the item runs to the end of the file. Length 0 is left out
                // since that file would be empty and hold no item at all, not one empty item.
                if (!item.empty()) {
                    EXPECT_EQ(ReadToEnd(folder.write("items.txt", item)), (Items{item}));
                }
            }
        }
    }
}

TEST(ReadItemTest, DecodesALetterAfterAnAsciiRunOfAnyLength) {
    // Runs of ASCII are passed over many bytes at a time: the first byte that is not ASCII
    // must be found at every place in and after such a group, whichever way the file is
    // encoded.
    testing::TempFolder folder;
    // The run length is also the offset of the first byte that is not ASCII, so that byte is tried
    // at each offset from 0 to 140.
    for (std::size_t length = 0; length <= 140; ++length) {
        SCOPED_TRACE("after " + std::to_string(length) + " ASCII bytes");
        const std::string run(length, 'a');
        // C3 A9 is a valid UTF-8 pair and stays as it is.
        EXPECT_EQ(ReadToEnd(folder.write("items.txt", run + "\xC3\xA9,z")),
                  (Items{run + "\xC3\xA9", "z"}));
        // E9 announces a three-byte UTF-8 sequence, but a comma follows it. The file is thus read
        // as Windows-1252, where E9 is the letter that UTF-8 writes as C3 A9, and the expected
        // items equal those above.
        EXPECT_EQ(ReadToEnd(folder.write("items.txt", run + "\xE9,z")),
                  (Items{run + "\xC3\xA9", "z"}));
        // A byte that is not UTF-8 behind valid sequences makes the whole file Windows-1252.
        EXPECT_EQ(ReadToEnd(folder.write("items.txt", "\xC3\xA9" + run + "\xE9")),
                  (Items{"\xC3\x83\xC2\xA9" + run + "\xC3\xA9"}));
    }
}

TEST(ItemsLeftAtMostTest, NeverCountsFewerItemsThanAreLeft) {
    // The fixed seed repeats the same files from run to run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(20261222);
    std::uniform_int_distribution<std::size_t> length(0, 12);
    std::uniform_int_distribution<std::size_t> pick(0, 6);
    testing::TempFolder folder;
    for (int file = 0; file < 300; ++file) {
        std::string bytes(length(random), ' ');
        for (char& c : bytes) {
            // The indexes 0 to 6 cover the letter, comma, CR, LF, space, double quote and tab. An
            // index of 7 would pick the NUL that ends the literal.
            c = "a,\r\n \"\t"[pick(random)];
        }
        SCOPED_TRACE(bytes);
        const std::string path = folder.write("items.txt", bytes);
        // A complete read gives the true count, against which the bound of a second, fresh reader
        // is checked.
        const std::size_t items = ReadToEnd(path).size();
        ItemReader reader = OpenItemReader(path);
        // The bound is checked before the first read, between reads and after the last one, hence
        // `<=`. For "a," there is one item: the bound must be at least 1, then one item is read,
        // then it must be at least 0. `items - read` cannot wrap below zero.
        for (std::size_t read = 0; read <= items; ++read) {
            EXPECT_GE(ItemsLeftAtMost(reader), items - read);
            if (read < items) {
                ReadItem(reader);
            }
        }
        // Elsewhere the bound may be too high, but once the last item is read it must be exactly
        // zero.
        EXPECT_EQ(ItemsLeftAtMost(reader), 0u);
    }
}

TEST(ItemsLeftAtMostTest, IsNothingForAClosedReader) {
    testing::TempFolder folder;
    ItemReader reader = OpenItemReader(folder.write("log.txt", "a,b"));
    // The result is an upper bound, so more than the two items is allowed here. After the close it
    // has to be zero although both items were never read.
    EXPECT_GE(ItemsLeftAtMost(reader), 2u);
    CloseItemReader(reader);
    EXPECT_EQ(ItemsLeftAtMost(reader), 0u);
}

TEST(ReadItemTest, AnEmptyFileIsAtEndAtOnce) {
    testing::TempFolder folder;
    ItemReader reader = OpenItemReader(folder.write("empty.txt", ""));
    // No read comes first: a reader that has just been opened must already know that there is
    // nothing to give.
    EXPECT_TRUE(AtEnd(reader));
}

TEST(ReadItemTest, ReadingPastTheEndRaisesInputPastEndOfFile) {
    testing::TempFolder folder;
    // The CR LF ends the single item and starts no second one, so the second read below is already
    // past the end.
    const std::string path = folder.write("FileInfo.zrk", "\"log.txt\"\r\n");
    ItemReader reader = OpenItemReader(path, "the settings file");
    EXPECT_EQ(ReadItem(reader), "log.txt");
    // The message is put together from the description and the path given when the reader was
    // opened, which is why the reader must keep both.
    testing::ExpectError(
        [&] { ReadItem(reader); }, kInputPastEndOfFile,
        "Input past end of file: the settings file \"" + path + "\" holds no more items.");
}

TEST(ReadItemTest, AClosedReaderIsAtEndAndGivesNoMoreItems) {
    testing::TempFolder folder;
    // Two items are still unread at the close, so the end reported below comes from closing and
    // not from the content.
    ItemReader reader = OpenItemReader(folder.write("log.txt", "a,b,c"));
    EXPECT_EQ(ReadItem(reader), "a");
    CloseItemReader(reader);
    EXPECT_TRUE(AtEnd(reader));
    EXPECT_EQ(testing::ExpectRaised([&] { ReadItem(reader); }).number(), kInputPastEndOfFile);
}

TEST(ReadItemTest, ARelativePathIsTakenFromTheWorkingFolder) {
    testing::TempFolder folder;
    folder.write("log.txt", "a,b");
    // Declared after `folder`, this is destroyed first, while the folder still exists.
    testing::ScopedWorkingFolder workingFolder(folder.path());
    EXPECT_EQ(ReadToEnd("log.txt"), (Items{"a", "b"}));
}

/// A log of `lines` lines of 1,000 letters each, so that it spans several pages.
std::string LongLines(int lines) {
    std::string bytes;
    for (int line = 0; line < lines; ++line) {
        bytes += std::string(1000, static_cast<char>('a' + line % 26)) + "\r\n";
    }
    return bytes;
}

std::string CutShortDescription(const std::string& path) {
    return "Path/File access error: the kill log \"" + path + "\" was cut short while it was read.";
}

TEST(ReadItemTest, AFileCutShortWhileItIsReadRaisesAnAccessError) {
    testing::TempFolder folder;
    const std::string path = folder.write("log.txt", LongLines(40));
    ItemReader reader = OpenItemReader(path, "the kill log");
    // One item is read in full before the cut, so the error below must come from a reader that was
    // already working.
    EXPECT_EQ(ReadItem(reader), std::string(1000, 'a'));
    ASSERT_EQ(::truncate(path.c_str(), 0), 0);
    // Either call in the loop may be the one that raises; the case fixes the error and its text
    // but not the item at which the loss is noticed.
    testing::ExpectError(
        [&] {
            while (!AtEnd(reader)) {
                ReadItem(reader);
            }
        },
        kPathFileAccessError, CutShortDescription(path));
}

TEST(ReadItemTest, AnItemLostAfterItWasGivenRaisesTheErrorAtTheClose) {
    testing::TempFolder folder;
    const std::string bytes = LongLines(40);
    const std::string path = folder.write("log.txt", bytes);
    ItemReader reader = OpenItemReader(path, "the kill log");
    // The view is given without copying the item out, so its bytes are still to be read when the
    // file is cut. It may be used until the reader is closed.
    const std::string_view item = ReadItemView(reader);
    ASSERT_EQ(::truncate(path.c_str(), 0), 0);
    // The scan reads the item after the reader has given it.
    std::string seen;
    // `seen` is not used afterwards, so plain loads could be dropped. Reading through a volatile
    // pointer makes each byte really be fetched after the cut.
    for (const char& byte : item) {
        seen.push_back(*static_cast<const volatile char*>(&byte));
    }
    // ReadItemView returned before the loss and could not report it. The close is the last chance
    // to do so, and a caller that skipped it would take damaged bytes for the item.
    testing::ExpectError([&] { CloseItemReader(reader); }, kPathFileAccessError,
                         CutShortDescription(path));
    // The reader ends up closed even though the close raised.
    EXPECT_TRUE(AtEnd(reader));
}

TEST(ReadItemTest, AFileThatGrowsWhileItIsReadGivesTheItemsItHadWhenOpened) {
    testing::TempFolder folder;
    // The last line has no line end, so a reader that followed the growing file would find
    // "FlagCap" as a twelfth item.
    const std::string path = folder.write("log.txt", LongLines(10) + "7/3/7/2");
    ItemReader reader = OpenItemReader(path, "the kill log");
    // The temporary stream is destroyed at the end of this statement, which writes out the bytes
    // before reading starts.
    std::ofstream(path, std::ios::binary | std::ios::app) << ",FlagCap\r\n";
    Items items;
    while (!AtEnd(reader)) {
        items.push_back(ReadItem(reader));
    }
    CloseItemReader(reader);
    ASSERT_EQ(items.size(), 11u);
    EXPECT_EQ(items.back(), "7/3/7/2");
}

TEST(ReadItemTest, AFileReadWholeBeforeItWasCutShortReadsAsItWas) {
    testing::TempFolder folder;
    const std::string path = folder.write("log.txt", LongLines(40));
    ItemReader reader = OpenItemReader(path, "the kill log");
    Items items;
    while (!AtEnd(reader)) {
        items.push_back(ReadItem(reader));
    }
    // The cut comes after the last read, so no item was harmed and the close must not raise. An
    // error here would leave the test body and fail it.
    ASSERT_EQ(::truncate(path.c_str(), 0), 0);
    CloseItemReader(reader);
    EXPECT_EQ(items.size(), 40u);
}

TEST(WriteQuotedLineTest, WritesTheFourteenByteExampleAndReadsItBack) {
    testing::TempFolder folder;
    const std::string path = folder.file("line.txt");
    WriteQuotedLine(path, {"x", "y,z", ""});
    // The bytes add up as 3 for "x" in its quotes, 1 for the comma, 5 for the second item, 1 for
    // the comma, 2 for the empty item and 2 for CR LF.
    EXPECT_EQ(folder.read("line.txt"), "\"x\",\"y,z\",\"\"\r\n");

    ItemReader reader = OpenItemReader(path);
    EXPECT_EQ(ReadItem(reader), "x");
    EXPECT_EQ(ReadItem(reader), "y,z");
    EXPECT_EQ(ReadItem(reader), "");
    EXPECT_TRUE(AtEnd(reader));
}

TEST(WriteQuotedLineTest, WritesTheFourItemExampleByteForByte) {
    testing::TempFolder folder;
    WriteQuotedLine(folder.file("FileInfo.zrk"),
                    {"C:\\log.txt", "HTMLInfo.html", "", "one\r\ntwo"});
    // Line ends inside an item are written as they are, and the quotes keep them apart from the CR
    // LF that ends the line. The backslash is not escaped; the file holds a single one.
    EXPECT_EQ(folder.read("FileInfo.zrk"),
              "\"C:\\log.txt\",\"HTMLInfo.html\",\"\",\"one\r\ntwo\"\r\n");
}

TEST(WriteQuotedLineTest, DoublesEveryDoubleQuoteInsideAnItem) {
    testing::TempFolder folder;
    WriteQuotedLine(folder.file("line.txt"), {"a\"b", "\""});
    // The item of one double quote becomes four: the opening one, the doubled pair and the closing
    // one.
    EXPECT_EQ(folder.read("line.txt"), "\"a\"\"b\",\"\"\"\"\r\n");
}

struct RoundTripCase {
    const char* name;
    Items items;
};

// Each row holds something that would be lost or split without quotes. The item a",b is written as
// "a"",b": the doubled quote does not close the item, so its comma stays inside.
const RoundTripCase kRoundTripCases[] = {
    {"settings fields come back with their commas and line ends",
     {"C:\\logs\\a,b\\log.txt", "row.html", "Kestrel",
      "Hello, this is my page,\r\nwith <stats> in it\r\n"}},
    {"leading and trailing blanks inside items come back", {"  a  ", "\t", " "}},
    {"empty items come back", {"", "", "", ""}},
    {"double quotes anywhere in an item come back",
     {"<a href=\"x\">", "\"", "\"\"", "say \"hi\"", "a\",b", "\"\r\n\""}},
    {"non-ASCII letters come back as UTF-8", {"caf\xC3\xA9 \xE2\x82\xAC", "\xF0\x9F\x8E\xAF"}},
};

TEST(WriteQuotedLineTest, ALineReadsBackItemForItem) {
    testing::TempFolder folder;
    const std::string path = folder.file("FileInfo.zrk");
    for (const RoundTripCase& testCase : kRoundTripCases) {
        SCOPED_TRACE(testCase.name);
        WriteQuotedLine(path, testCase.items);
        EXPECT_EQ(ReadToEnd(path), testCase.items);
    }
}

TEST(WriteQuotedLineTest, ReplacesTheWholeEarlierFile) {
    testing::TempFolder folder;
    // The earlier line is longer than the five bytes that replace it, so any remainder of it would
    // show.
    const std::string path = folder.write("FileInfo.zrk", "\"a much longer earlier line\"\r\n");
    WriteQuotedLine(path, {"b"});
    EXPECT_EQ(folder.read("FileInfo.zrk"), "\"b\"\r\n");
}

TEST(WriteQuotedLineTest, AFailedWriteLeavesTheEarlierFileAndRaises) {
    testing::TempFolder folder;
    const std::string path = folder.write("FileInfo.zrk", "\"old\"\r\n");
    // The path uses a regular file as if it were a folder, so the write fails whatever the user's
    // permissions are.
    EXPECT_EQ(testing::ExpectRaised([&] {
                  WriteQuotedLine(folder.file("FileInfo.zrk/inner"), {"new"}, "the settings file");
              }).number(),
              kPathNotFound);
    EXPECT_EQ(folder.read("FileInfo.zrk"), "\"old\"\r\n");
}

}  // namespace
}  // namespace zrk
