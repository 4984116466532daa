#include "soundeffect.h"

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
    if (header.size() < 12 || !header.startsWith("RIFF") || header.mid(8, 4) != "WAVE")
        return false;
    bool format = false;
    while (true) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8)
            return false;
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        const QByteArray id = chunk.left(4);
        if (id == "data")
            return format && size > 0;
        if (id == "fmt ")
            format = size >= 16;
        if (!file.seek(file.pos() + size + (size & 1)))
            return false;
    }
}
