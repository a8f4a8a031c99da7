// Synchronous playback of the commands' sounds, which holds the windows until it has ended.
#include "app/SoundPlayer.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <optional>

#include "app/InputHold.h"
#include "app/WavPlayingTime.h"

namespace zrk {

void PlaySoundAndWait(const QString& path) {
    const std::optional<std::chrono::milliseconds> length = WavPlayingTime(path);
    if (!length || *length <= std::chrono::milliseconds::zero()) {
        return;
    }
    PlaySoundAndWait(path, *length, QMediaDevices::defaultAudioOutput());
}

void PlaySoundAndWait(const QString& path, std::chrono::milliseconds limit,
                      const QAudioDevice& device) {
    QSoundEffect effect(device);
    QEventLoop loop;
    bool started = false;
    bool ended = false;
    const auto end = [&] {
        ended = true;
        loop.quit();
    };
    // Called on every change of the sound: plays it once loaded, ends when it has played or
    // cannot be decoded. The sound may be ready as soon as its source is set.
    const auto follow = [&] {
        if (effect.status() == QSoundEffect::Error) {
            end();
        } else if (!started && effect.status() == QSoundEffect::Ready) {
            started = true;
            effect.play();
        } else if (started && !effect.isPlaying()) {
            end();
        }
    };
    QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, follow);
    QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, follow);

    // Without a device, or with one that never reports the end, the sound's own length is the
    // most the windows are held.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop, end);

    const InputHold hold;
    deadline.start(limit);
    effect.setSource(QUrl::fromLocalFile(path));
    follow();
    if (!ended) {
        loop.exec(QEventLoop::ExcludeSocketNotifiers);
    }
}

}  // namespace zrk
