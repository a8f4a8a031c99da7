// WAV files made by the tests: a header of the test's choosing over silent data.
#include "tests/app/WavFile.h"

namespace zrk::testing {

std::string LittleEndian32(std::uint32_t value) {
    std::string bytes;
    for (int i = 0; i < 4; ++i) {
        // The lowest byte goes first, whatever the machine's own order: 16000, which is 0x3E80,
        // gives 80 3E 00 00.
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return bytes;
}

std::string LittleEndian16(std::uint16_t value) {
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

std::string WavBytes(const WavFormat& format, std::uint32_t dataBytes) {
    std::string formatChunk = "fmt " + LittleEndian32(16) + LittleEndian16(format.formatTag) +
                              LittleEndian16(format.channels) + LittleEndian32(format.sampleRate) +
                              LittleEndian32(format.byteRate) + LittleEndian16(format.blockAlign) +
                              LittleEndian16(format.bitsPerSample);
    // The size after "RIFF" counts from "WAVE" on: 4 bytes, 24 for the format chunk, 8 for the
    // data header and then the data, so 36 + dataBytes.
    const std::string body =
        "WAVE" + formatChunk + "data" + LittleEndian32(dataBytes) + std::string(dataBytes, '\0');
    return "RIFF" + LittleEndian32(static_cast<std::uint32_t>(body.size())) + body;
}

std::string PcmWavBytes(std::uint32_t milliseconds) {
    // 8000 samples of 2 bytes a second make 16 bytes a millisecond, so 600 ms need 9600 bytes.
    return WavBytes({}, milliseconds * 16);
}

}  // namespace zrk::testing
