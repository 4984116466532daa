#pragma once

#include <QObject>
#include <QString>

#include <memory>

// A sound that can be played; playing returns at once.
class Sound
{
public:
    virtual ~Sound() = default;
    virtual void Play() = 0;
};

// Opens a sound file; no sound when the file is missing or is no sound. The
// real loader is the sound back end (soundeffect.h), loaded with the first
// sound: starting the game does not load the multimedia libraries.
class SoundLoader
{
public:
    virtual ~SoundLoader() = default;
    virtual std::unique_ptr<Sound> OpenAsSound(const QString &filePath) = 0;
};

#define GLYPHTRAIN_SOUND_LOADER_IID "glyphtrain.SoundLoader/1"
Q_DECLARE_INTERFACE(SoundLoader, GLYPHTRAIN_SOUND_LOADER_IID)

// The game's three sounds, each loaded from the resources folder on its first
// use and kept for the run. Loading is tried once per run whatever its outcome:
// a sound that could not be loaded stays silent until the program ends.
namespace Sounds {

Sound *OK3();
Sound *Laser();
Sound *Microwave();

// Plays the sound only while sound is on; with sound off it is not even loaded.
void PlayIfSoundOn(Sound *(*sound)());

// Opens and plays the sounds in place of the sound back end (tests count what
// is opened and played); nullptr brings the back end back.
void setPlayerStandIn(SoundLoader *player);

// Drops the loaded sounds; the next use loads afresh, as in a new run.
void release();

} // namespace Sounds
