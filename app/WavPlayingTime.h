// The playing time of a WAV file, read from its header.
#pragma once

#include <QString>
#include <chrono>
#include <optional>

class QIODevice;

namespace zrk {

/// The playing time of the WAV file in `device` (read from its current position): the size of
/// its data chunk, as far as the file holds it, over the byte rate of its format chunk. Empty
/// when the bytes are no RIFF WAVE file with a format chunk before the end of its data chunk,
/// or give no byte rate.
std::optional<std::chrono::milliseconds> WavPlayingTime(QIODevice& device);

/// The playing time of the WAV file at `path`; empty when it cannot be read or is no WAV file.
std::optional<std::chrono::milliseconds> WavPlayingTime(const QString& path);

}  // namespace zrk
