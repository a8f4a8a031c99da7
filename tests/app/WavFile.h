// WAV files made by the tests: a header of the test's choosing over silent data.
#pragma once

#include <cstdint>
#include <string>

namespace zrk::testing {

/// The format chunk of a WAV file.
struct WavFormat {
    std::uint16_t formatTag = 1;  ///< 1: PCM
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 8000;
    std::uint32_t byteRate = 16000;
    std::uint16_t blockAlign = 2;
    std::uint16_t bitsPerSample = 16;
};

/// A RIFF WAVE file: the format chunk, then a data chunk of `dataBytes` zero bytes.
std::string WavBytes(const WavFormat& format, std::uint32_t dataBytes);

/// A 16-bit mono PCM file at 8000 samples a second that plays for `milliseconds`.
std::string PcmWavBytes(std::uint32_t milliseconds);

/// `value` as four little-endian bytes.
std::string LittleEndian32(std::uint32_t value);

/// `value` as two little-endian bytes.
std::string LittleEndian16(std::uint16_t value);

}  // namespace zrk::testing
