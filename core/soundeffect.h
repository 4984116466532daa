#pragma once

#include "sounds.h"

#include <QSoundEffect>
#include <QTimer>

#include <chrono>
#include <optional>

// The sound back end: PCM WAV files played through QSoundEffect. Built as a
// module of its own (glyphtrain_soundeffect) and loaded with the first sound.
class SoundEffectLoader : public QObject, public SoundLoader
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID GLYPHTRAIN_SOUND_LOADER_IID)
    Q_INTERFACES(SoundLoader)

public:
    std::unique_ptr<Sound> OpenAsSound(const QString &filePath) override;
};

// A sound played through QSoundEffect and stopped once it has had time to come
// out: Qt 6.4's effect on PulseAudio may go on reporting that it plays long
// after its sound has ended, and its stream is then polled 50 times a second
// for the rest of the run.
class SoundEffect : public Sound
{
public:
    SoundEffect(const QString &filePath, std::chrono::milliseconds length);

    void Play() override;
    bool isPlaying() const { return effect.isPlaying(); }

    // How long a sound may take to come out after its own length: a sound
    // server may hold up to two seconds of sound before it plays it, and a
    // stop drops what it still holds.
    static constexpr std::chrono::milliseconds OutputDelay{3000};

private:
    QSoundEffect effect;
    QTimer stopping;
    bool broken = false;
};

// The length of the sound in a PCM WAV file (a RIFF WAVE with a format chunk
// and a data chunk); nothing when the file is no such sound.
std::optional<std::chrono::milliseconds> WavLength(const QString &filePath);
