// The sounds through the module zrk_sound, which the window loads on its first sound.
#include "app/SoundModule.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

namespace zrk {

namespace {

/// The entry point of the first module found; null when there is none.
SoundModuleEntry LoadEntry() {
    const QStringList candidates = {
        QCoreApplication::applicationDirPath() + QStringLiteral("/zrk_sound"),
        QStringLiteral(ZRK_SOUND_MODULE_BUILD_DIR "/zrk_sound"),
    };
    for (const QString& candidate : candidates) {
        // The module stays loaded for the rest of the program: QLibrary does not unload it.
        QLibrary module(candidate);
        if (const QFunctionPointer entry = module.resolve(kSoundModuleEntry)) {
            return reinterpret_cast<SoundModuleEntry>(entry);
        }
    }
    return nullptr;
}

}  // namespace

void PlaySoundThroughModule(const QString& path) {
    static const SoundModuleEntry entry = LoadEntry();
    if (entry != nullptr) {
        entry(path);
    }
}

}  // namespace zrk
