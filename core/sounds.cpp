#include "sounds.h"

#include "backend.h"
#include "module1.h"
#include "platform.h"

#include <QDir>

namespace {

// Loads the sound back end on the first sound of the run. When it cannot be
// loaded, every sound stays silent.
class SoundBackEnd : public SoundLoader
{
public:
    std::unique_ptr<Sound> OpenAsSound(const QString &filePath) override
    {
        if (!tried) {
            tried = true;
            load();
        }
        return real ? real->OpenAsSound(filePath) : nullptr;
    }

private:
    void load()
    {
        if (auto create = reinterpret_cast<CreateSoundLoader *>(
                ResolveBackEnd("glyphtrain_soundeffect", CreateSoundLoaderSymbol)))
            real.reset(create());
    }

    bool tried = false;
    std::unique_ptr<SoundLoader> real;
};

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

SoundBackEnd backEnd;
SoundLoader *loader = &backEnd;

Sound *get(CachedSound &sound)
{
    if (sound.loaded)
        return sound.permaSound.get();
    sound.loaded = true;
    const QString folder = ResourcesFolder();
    if (!folder.isEmpty())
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
    if (!Module1::SoundFlag)
        return;
    if (Sound *loaded = sound())
        loaded->Play();
}

void setLoader(SoundLoader *replacement)
{
    loader = replacement ? replacement : &backEnd;
}

void release()
{
    for (CachedSound *sound : {&ok3, &laser, &microwave}) {
        sound->permaSound.reset();
        sound->loaded = false;
    }
}

} // namespace Sounds
