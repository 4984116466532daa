/*
 * Measures a WAV file's length by walking its RIFF chunks. The loader makes a SoundEffect only
 * when that walk gives a length. Each Play starts a single-shot timer that stops the effect after
 * that length plus OutputDelay. An error status marks the effect broken, and a broken effect is
 * never played again.
 */
#include "soundeffect.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QtEndian>

SoundEffect::SoundEffect(const QString &filePath, std::chrono::milliseconds length)
{
    // The handler is connected before setSource so that an error raised while loading is still
    // caught.
    QObject::connect(&effect, &QSoundEffect::statusChanged, &effect, [this] {
        if (effect.status() == QSoundEffect::Error)
            broken = true;
    });
    effect.setSource(QUrl::fromLocalFile(filePath));
    stopping.setSingleShot(true);
    // A 500 ms sound is stopped 3500 ms after it starts.
    stopping.setInterval(length + OutputDelay);
    stopping.callOnTimeout(&effect, &QSoundEffect::stop);
}

void SoundEffect::Play()
{
    if (broken)
        return;
    effect.play();
    // start restarts a timer that is already running, so a replay is stopped measured from its own
    // start.
    stopping.start();
}

std::unique_ptr<Sound> SoundEffectLoader::OpenAsSound(const QString &filePath)
{
    const std::optional<std::chrono::milliseconds> length = WavLength(filePath);
    if (!length)
        return nullptr;
    return std::make_unique<SoundEffect>(filePath, *length);
}

std::optional<std::chrono::milliseconds> WavLength(const QString &filePath)
{
    QFile file(filePath);
    if (!QFileInfo(filePath).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray header = file.read(12);
    if (header.size() < 12 || !header.startsWith("RIFF") || header.mid(8, 4) != "WAVE")
        return std::nullopt;
    quint32 bytesPerSecond = 0;
    while (true) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8)
            return std::nullopt;
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        const QByteArray id = chunk.left(4);
        // A data chunk that appears before any usable fmt chunk leaves bytesPerSecond at 0, and
        // the file is rejected.
        if (id == "data") {
            if (bytesPerSecond == 0 || size == 0)
                return std::nullopt;
            // The widening to 64 bits keeps size * 1000 from overflowing. For example, 88200 bytes
            // at 44100 bytes per second gives 2000 ms.
            return std::chrono::milliseconds(quint64(size) * 1000 / bytesPerSecond);
        }
        if (id == "fmt ") {
            // peek leaves the position where it is, so the seek below still skips the whole chunk.
            // The byte rate sits at bytes 8 to 11 of the fmt body, and a body shorter than 16
            // bytes leaves the rate at 0.
            const QByteArray format = file.peek(12);
            bytesPerSecond = size >= 16 && format.size() == 12 ? qFromLittleEndian<quint32>(format.constData() + 8) : 0;
        }
        // RIFF chunks are padded to an even size, so an odd size skips one more byte.
        if (!file.seek(file.pos() + size + (size & 1)))
            return std::nullopt;
    }
}
