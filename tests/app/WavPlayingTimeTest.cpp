// The playing time of a WAV file read from its header: the bound of every sound's hold.
#include "app/WavPlayingTime.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <chrono>
#include <optional>
#include <string>

#include "tests/app/WavFile.h"
#include "tests/support/RowName.h"
#include "tests/support/TempFolder.h"

namespace zrk::testing {
namespace {

using std::chrono::milliseconds;

// One row: the bytes of a whole file and the time expected from them. An empty playingTime means
// that no time can be told, which differs from a time of 0.
struct Header {
    const char* name;
    std::string bytes;
    std::optional<milliseconds> playingTime;
};

using ::zrk::testing::PrintTo;

/// A RIFF WAVE file of the chunks given.
std::string Riff(const std::string& chunks) {
    // The 4 stands for "WAVE"; "RIFF" and the size field itself are not counted. Rows that append
    // bytes after calling this leave them outside the stated size, as the rows with a cut data
    // chunk or chunk header do.
    return "RIFF" + LittleEndian32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

/// A chunk named `id` holding `body`.
std::string Chunk(const std::string& id, const std::string& body) {
    // The size field holds the length without padding, while an odd body is followed by one zero
    // byte so that the next chunk starts at an even offset. "INFOabc" states 7 bytes and takes up
    // 8; a reader that skips only 7 would miss the next chunk.
    return id + LittleEndian32(static_cast<std::uint32_t>(body.size())) + body +
           (body.size() % 2 == 1 ? std::string(1, '\0') : std::string());
}

/// The 16 bytes of a format chunk body with this byte rate.
std::string FormatBody(std::uint32_t byteRate) {
    // Only the byte rate varies, so it may disagree with the 8000 samples of 2 bytes beside it.
    // The expected times follow the byte rate alone: 500 bytes at 1000 a second are 500 ms.
    return LittleEndian16(1) + LittleEndian16(1) + LittleEndian32(8000) + LittleEndian32(byteRate) +
           LittleEndian16(2) + LittleEndian16(16);
}

class WavPlayingTimeTest : public ::testing::TestWithParam<Header> {};

TEST_P(WavPlayingTimeTest, ComesFromTheDataSizeOverTheByteRate) {
    // The length is passed along because the bytes contain NULs, at which a plain C string would
    // end. QBuffer works on this array without copying it, so the array has to outlive the buffer.
    QByteArray bytes(GetParam().bytes.data(), static_cast<qsizetype>(GetParam().bytes.size()));
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));

    EXPECT_EQ(WavPlayingTime(buffer), GetParam().playingTime);
}

// The times are the data bytes there are over the byte rate, rounded up: 10 bytes at 3000 a second
// are 3.33 ms and count as 4. In the row cut short the header claims 0xFFFFFFFF bytes but 100
// follow, so 1000 bytes a second give 100 ms.
INSTANTIATE_TEST_SUITE_P(
    Headers, WavPlayingTimeTest,
    ::testing::Values(
        Header{"a PCM file of 16000 bytes at 16000 bytes a second plays one second",
               PcmWavBytes(1000), milliseconds(1000)},
        Header{"a part of a millisecond counts as a whole one",
               Riff(Chunk("fmt ", FormatBody(3000)) + Chunk("data", std::string(10, '\0'))),
               milliseconds(4)},
        Header{"an empty data chunk plays no time",
               Riff(Chunk("fmt ", FormatBody(16000)) + Chunk("data", "")), milliseconds(0)},
        Header{"a compressed format counts by its average byte rate",
               WavBytes({.formatTag = 0x55, .byteRate = 4000, .bitsPerSample = 0}, 8000),
               milliseconds(2000)},
        Header{"chunks before the format chunk and between it and the data are passed over",
               Riff(Chunk("LIST", "INFOabc") + Chunk("fmt ", FormatBody(1000)) +
                    Chunk("fact", "1234") + Chunk("data", std::string(500, '\0'))),
               milliseconds(500)},
        Header{"a longer format chunk is passed over to its end",
               Riff(Chunk("fmt ", FormatBody(1000) + LittleEndian16(0)) +
                    Chunk("data", std::string(250, '\0'))),
               milliseconds(250)},
        Header{"a data chunk cut short plays as far as the file goes",
               Riff(Chunk("fmt ", FormatBody(1000))) + "data" + LittleEndian32(0xFFFFFFFF) +
                   std::string(100, '\0'),
               milliseconds(100)},
        Header{"a data chunk before any format chunk gives no time",
               Riff(Chunk("data", std::string(100, '\0')) + Chunk("fmt ", FormatBody(1000))),
               std::nullopt},
        Header{"a byte rate of 0 gives no time",
               Riff(Chunk("fmt ", FormatBody(0)) + Chunk("data", std::string(100, '\0'))),
               std::nullopt},
        Header{"a format chunk shorter than 16 bytes gives no time",
               Riff(Chunk("fmt ", FormatBody(1000).substr(0, 14)) +
                    Chunk("data", std::string(100, '\0'))),
               std::nullopt},
        Header{"a file without a data chunk gives no time", Riff(Chunk("fmt ", FormatBody(1000))),
               std::nullopt},
        Header{"a RIFF file of another kind gives no time",
               "RIFF" + LittleEndian32(4) + "AVI " + Chunk("fmt ", FormatBody(1000)), std::nullopt},
        Header{"a text file gives no time", "hello, this is no sound\r\n", std::nullopt},
        Header{"an empty file gives no time", "", std::nullopt},
        Header{"a header cut inside a chunk header gives no time",
               Riff(Chunk("fmt ", FormatBody(1000))) + "da", std::nullopt}),
    RowNameOfParam{});

TEST(WavPlayingTimeFileTest, AFileIsReadByItsPath) {
    TempFolder folder;
    // 750 ms are 12000 bytes of data; here the overload that takes a path has to open the file
    // itself.
    const std::string path = folder.write("ZRK.Search.wav", PcmWavBytes(750));

    EXPECT_EQ(WavPlayingTime(QString::fromStdString(path)), milliseconds(750));
}

TEST(WavPlayingTimeFileTest, AMissingFileGivesNoTime) {
    TempFolder folder;

    // The folder exists but nothing was written under this name, so the missing file alone leads
    // to the empty result.
    EXPECT_EQ(WavPlayingTime(QString::fromStdString(folder.file("ZRK.Search.wav"))), std::nullopt);
}

}  // namespace
}  // namespace zrk::testing
