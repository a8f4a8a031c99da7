// The entry point of the module zrk_sound: synchronous playback, loaded on the first sound.
#include <QString>
#include <QtGlobal>
#include <type_traits>

#include "app/SoundModule.h"
#include "app/SoundPlayer.h"

/// Plays the WAV file at `path` and returns when it has ended (zrk::PlaySoundAndWait).
extern "C" Q_DECL_EXPORT void zrk_PlaySoundAndWait(const QString& path) {
    zrk::PlaySoundAndWait(path);
}

static_assert(std::is_same_v<decltype(&zrk_PlaySoundAndWait), zrk::SoundModuleEntry>,
              "the entry point has the type the loader calls it by");
