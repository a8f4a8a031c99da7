// The sounds that accompany a command: played when their file is in the working folder.
#include "commands/PlaySoundWhenPresent.h"

#include <exception>

#include "files/FileSystemObject.h"

namespace zrk {

void PlaySoundWhenPresent(ClientWindow& window, const std::string& fileName) {
    try {
        if (FileExists(fileName)) {
            window.playSound(GetAbsolutePathName(fileName));
        }
    } catch (const std::exception&) {
        // Silence is the whole effect of a failed sound.
    }
}

}  // namespace zrk
