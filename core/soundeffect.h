#pragma once

#include "sounds.h"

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

// True when the file starts as a RIFF WAVE with a format and a data chunk.
bool LooksLikeWav(const QString &filePath);
