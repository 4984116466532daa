#pragma once

#include <QString>

#include <memory>

// A sound that can be played; playing returns at once.
class Sound
{
public:
    virtual ~Sound() = default;
    virtual void Play() = 0;
};

// Opens a sound file; no sound when the file is missing or is no sound.
class SoundLoader
{
public:
    virtual ~SoundLoader() = default;
    virtual std::unique_ptr<Sound> OpenAsSound(const QString &filePath) = 0;
};

// The real loader: PCM WAV files played through QSoundEffect.
class SoundEffectLoader : public SoundLoader
{
public:
    std::unique_ptr<Sound> OpenAsSound(const QString &filePath) override;
};

// True when the file starts as a RIFF WAVE with a format and a data chunk.
bool LooksLikeWav(const QString &filePath);

// The game's three sounds, each loaded from the resources folder on its first
// use and kept for the run. Loading is tried once per run whatever its outcome:
// a sound that could not be loaded stays silent until the program ends.
namespace Sounds {

Sound *OK3();
Sound *Laser();
Sound *Microwave();

// Plays the sound only while sound is on; with sound off it is not even loaded.
void PlayIfSoundOn(Sound *(*sound)());

// Replaces the loader (tests count what is opened and played); nullptr brings
// back the real one.
void setLoader(SoundLoader *loader);

// Drops the loaded sounds; the next use loads afresh, as in a new run.
void release();

} // namespace Sounds
