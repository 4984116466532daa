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

// The real loader lives in the sound back end, a module beside the program
// (soundeffect.h) that is loaded with the first sound: starting the game does
// not load the multimedia libraries. Its one entry point:
using CreateSoundLoader = SoundLoader *();
inline constexpr char CreateSoundLoaderSymbol[] = "glyphtrainCreateSoundLoader";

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
// back the sound back end.
void setLoader(SoundLoader *loader);

// Drops the loaded sounds; the next use loads afresh, as in a new run.
void release();

} // namespace Sounds
