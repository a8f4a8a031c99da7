// The sounds through the module zrk_sound, which the window loads on its first sound.
//
// Playback needs Qt Multimedia and the audio libraries beneath it, about twenty libraries that
// would otherwise be loaded and linked at every start before the window shows. They live in
// a module of their own (SoundModuleEntry.cpp over SoundPlayer.h) that is loaded only when a
// command first plays a sound.
#pragma once

#include <QString>

namespace zrk {

/// The module's entry point, a C symbol so that it can be looked up by name.
inline constexpr const char* kSoundModuleEntry = "zrk_PlaySoundAndWait";
/// The type of the entry point: PlaySoundAndWait(path).
using SoundModuleEntry = void (*)(const QString& path);

/// Plays the WAV file at `path` as PlaySoundAndWait does, loading the module on first use from
/// the program's own folder or, for the programs of the build tree, from where it was built.
/// Without the module there is no sound, and the call returns at once.
void PlaySoundThroughModule(const QString& path);

}  // namespace zrk
