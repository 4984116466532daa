// Plays one of the game's sounds through its own sound layer, as the game does:
// the back end loaded as a module from beside the executable, the WAV file
// from the resources folder. With "off" the sound setting is off.
// Usage: glyphtrain_soundprobe OK3|Laser|Microwave [off]
#include "module1.h"
#include "sounds.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QString sound = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    Sound *(*const get)() = sound == u"OK3"     ? Sounds::OK3
                            : sound == u"Laser" ? Sounds::Laser
                            : sound == u"Microwave" ? Sounds::Microwave
                                                    : nullptr;
    if (!get)
        return 2;
    Module1::SoundFlag = !(argc > 2 && QByteArray(argv[2]) == "off");
    Sounds::PlayIfSoundOn(get);
    if (Module1::SoundFlag && !get())
        return 3; // the sound could not be loaded
    // Long enough for the longest sound to come out through the sound server,
    // which may hold up to two seconds of sound before it plays it.
    QTimer::singleShot(3500, &application, &QCoreApplication::quit);
    const int status = application.exec();
    Sounds::release();
    return status;
}
