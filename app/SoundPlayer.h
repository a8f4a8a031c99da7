// Synchronous playback of the commands' sounds, which holds the windows until it has ended.
#pragma once

#include <QString>
#include <chrono>

class QAudioDevice;

namespace zrk {

/// Plays the WAV file at `path` on the default audio output and returns when it has ended.
/// Meanwhile the windows repaint but take no input (InputHold), and no socket is served, so no
/// other event of the program runs. Returns at once when the file's header gives no playing
/// time, and at the latest after that time when the sound cannot be decoded or there is no
/// audio device; never shows a message.
void PlaySoundAndWait(const QString& path);

/// Plays the WAV file at `path` on `device` as PlaySoundAndWait does, returning at the latest
/// after `limit`.
void PlaySoundAndWait(const QString& path, std::chrono::milliseconds limit,
                      const QAudioDevice& device);

}  // namespace zrk
