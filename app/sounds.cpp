/*
 * Loads the game's three WAV sounds lazily and plays them through QSoundEffect. Each CachedSound
 * records whether loading has been tried, and get asks the current loader only on the first call.
 * Later calls return the same pointer, which is null when loading failed. The loader is a
 * swappable pointer that defaults to SoundEffectLoader. That loader checks the file's RIFF layout
 * with LooksLikeWav before it builds a SoundEffect. release empties every cache, so the next use
 * loads afresh.
 */
#include "sounds.h"

#include "module1.h"
#include "platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>

namespace {

class SoundEffect : public Sound
{
public:
    explicit SoundEffect(const QString &filePath)
    {
        // Once the effect reports an error, Play skips it for good. The connection uses the effect
        // as context, so it goes away with the effect.
        QObject::connect(&effect, &QSoundEffect::statusChanged, &effect, [this] {
            if (effect.status() == QSoundEffect::Error)
                broken = true;
        });
        effect.setSource(QUrl::fromLocalFile(filePath));
    }

    void Play() override
    {
        if (!broken)
            effect.play();
    }

private:
    QSoundEffect effect;
    bool broken = false;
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

SoundEffectLoader realLoader;
SoundLoader *loader = &realLoader;

Sound *get(CachedSound &sound)
{
    if (sound.loaded)
        return sound.permaSound.get();
    // The flag is set before the attempt, so a missing or bad file is tried only once.
    sound.loaded = true;
    const QString folder = ResourcesFolder();
    if (!folder.isEmpty())
        sound.permaSound = loader->OpenAsSound(QDir(folder).filePath(QLatin1String(sound.fileName)));
    return sound.permaSound.get();
}

} // namespace

std::unique_ptr<Sound> SoundEffectLoader::OpenAsSound(const QString &filePath)
{
    if (!LooksLikeWav(filePath))
        return nullptr;
    return std::make_unique<SoundEffect>(filePath);
}

bool LooksLikeWav(const QString &filePath)
{
    QFile file(filePath);
    if (!QFileInfo(filePath).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(12);
    // The twelve-byte header is "RIFF", a four-byte size, then "WAVE".
    if (header.size() < 12 || !header.startsWith("RIFF") || header.mid(8, 4) != "WAVE")
        return false;
    bool format = false;
    while (true) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8)
            return false;
        // Each chunk header is a four-byte id followed by a little-endian 32-bit length.
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        const QByteArray id = chunk.left(4);
        // The data chunk ends the walk. It passes only if a fmt chunk of at least 16 bytes came
        // before it and the data is not empty.
        if (id == "data")
            return format && size > 0;
        if (id == "fmt ")
            format = size >= 16;
        // Chunks are padded to an even length, so a 17-byte chunk skips 18 bytes. A short read
        // after a seek past the end returns false.
        if (!file.seek(file.pos() + size + (size & 1)))
            return false;
    }
}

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
    loader = replacement ? replacement : &realLoader;
}

void release()
{
    for (CachedSound *sound : {&ok3, &laser, &microwave}) {
        sound->permaSound.reset();
        sound->loaded = false;
    }
}

} // namespace Sounds
