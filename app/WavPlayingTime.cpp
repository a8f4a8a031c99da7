// The playing time of a WAV file, read from its header.
#include "app/WavPlayingTime.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <algorithm>
#include <cstdint>

namespace zrk {

namespace {

constexpr qint64 kChunkHeaderSize = 8;
// The byte rate stands at offset 8 of the format chunk, which holds at least 16 bytes.
constexpr qint64 kFormatSize = 16;
constexpr qsizetype kByteRateOffset = 8;

std::uint32_t LittleEndian32(const QByteArray& bytes, qsizetype offset) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    }
    return value;
}

/// Skips the `size` bytes of a chunk body and its pad byte; false when the file ends first.
bool SkipChunkBody(QIODevice& device, std::uint32_t size) {
    const qint64 length = static_cast<qint64>(size) + (size & 1);
    return device.skip(length) == length;
}

}  // namespace

std::optional<std::chrono::milliseconds> WavPlayingTime(QIODevice& device) {
    const QByteArray riff = device.read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE") {
        return std::nullopt;
    }
    std::optional<std::uint32_t> byteRate;
    for (;;) {
        const QByteArray header = device.read(kChunkHeaderSize);
        if (header.size() != kChunkHeaderSize) {
            return std::nullopt;
        }
        const std::uint32_t size = LittleEndian32(header, 4);
        if (header.startsWith("fmt ")) {
            if (size < kFormatSize) {
                return std::nullopt;
            }
            const QByteArray format = device.read(kFormatSize);
            if (format.size() != kFormatSize) {
                return std::nullopt;
            }
            byteRate = LittleEndian32(format, kByteRateOffset);
            if (!SkipChunkBody(device, size - static_cast<std::uint32_t>(kFormatSize))) {
                return std::nullopt;
            }
        } else if (header.startsWith("data")) {
            if (!byteRate || *byteRate == 0) {
                return std::nullopt;
            }
            // A data chunk cut short (or one of unknown size) plays as far as the file goes.
            const qint64 left = device.isSequential() ? size : device.size() - device.pos();
            const qint64 bytes = std::min<qint64>(size, std::max<qint64>(left, 0));
            return std::chrono::milliseconds((bytes * 1000 + *byteRate - 1) / *byteRate);
        } else if (!SkipChunkBody(device, size)) {
            return std::nullopt;
        }
    }
}

std::optional<std::chrono::milliseconds> WavPlayingTime(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return WavPlayingTime(file);
}

}  // namespace zrk
