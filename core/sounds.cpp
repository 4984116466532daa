/*
 * Loads each of the three sounds at most once through the back end module and keeps it for the
 * rest of the run. The loaded flag remembers a failed load too, until release clears the cache.
 */
#include "sounds.h"

#include "backend.h"
#include "module1.h"
#include "platform.h"

#include <QDir>

namespace {

// A sound back end that cannot be loaded leaves every sound silent, as a
// missing file does.
SoundLoader *player()
{
    // The back end is made on the first call and shared by every later call.
    static BackEnd<SoundLoader> backEnd("glyphtrain_soundeffect");
    return backEnd.get();
}

struct CachedSound
{
    explicit CachedSound(const char *name) : fileName(name) {}

    const char *fileName;
    bool loaded = false;
    std::unique_ptr<Sound> permaSound;
};

CachedSound ok3{"OK3.wav"};
CachedSound laser{"Laser.wav"};
CachedSound microwave{"Microwave.wav"};

Sound *get(CachedSound &sound)
{
    if (sound.loaded)
        return sound.permaSound.get();
    // The flag is set before the attempt, so a missing folder, a missing loader or a file that is
    // not a sound stays null without being tried again.
    sound.loaded = true;
    const QString folder = ResourcesFolder();
    if (folder.isEmpty())
        return nullptr;
    if (SoundLoader *loader = player())
        sound.permaSound = loader->OpenAsSound(QDir(folder).filePath(QLatin1String(sound.fileName)));
    return sound.permaSound.get();
}

} // namespace

namespace Sounds {

Sound *OK3()
{
    return get(ok3);
}

Sound *Laser()
{
    return get(laser);
}

Sound *Microwave()
{
    return get(microwave);
}

void PlayIfSoundOn(Sound *(*sound)())
{
    // The flag is tested first, so no sound is even loaded while sound is off.
    if (!Module1::SoundFlag)
        return;
    if (Sound *loaded = sound())
        loaded->Play();
}

void setPlayerStandIn(SoundLoader *player)
{
    BackEnd<SoundLoader>::setStandIn(player);
}

void release()
{
    // Clearing loaded lets the next get load the file afresh.
    for (CachedSound *sound : {&ok3, &laser, &microwave}) {
        sound->permaSound.reset();
        sound->loaded = false;
    }
}

} // namespace Sounds
