// The sounds that accompany a command: played when their file is in the working folder.
#pragma once

#include <string>

#include "commands/ClientWindow.h"

namespace zrk {

/// Plays the sound file `fileName` of the working folder on `window`, by its absolute path, and
/// returns when it has finished. No such file: no sound. The sound only accompanies a command,
/// so one that cannot be found or played leaves the command silent, never stopped.
void PlaySoundWhenPresent(ClientWindow& window, const std::string& fileName);

}  // namespace zrk
