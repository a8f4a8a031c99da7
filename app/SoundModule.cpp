// The sounds through the module zrk_sound, which the window loads on its first sound.
#include "app/SoundModule.h"

#include <string>
#include <vector>

#include "files/LoadedModule.h"

namespace zrk {

namespace {

constexpr const char* kModuleFile = "/libzrk_sound.so";

/// The entry point of the first module found; null when there is none.
SoundModuleEntry FindEntry() {
    const std::vector<std::string> candidates = {
        ExecutableFolder() + kModuleFile,
        std::string(ZRK_SOUND_MODULE_BUILD_DIR) + kModuleFile,
    };
    return reinterpret_cast<SoundModuleEntry>(FindInModule(candidates, kSoundModuleEntry));
}

}  // namespace

void PlaySoundThroughModule(const QString& path) {
    static const SoundModuleEntry entry = FindEntry();
    if (entry != nullptr) {
        entry(path);
    }
}

}  // namespace zrk
