// The three sounds load from the resources folder on first use, once per run
// whatever the outcome, and only while sound is on. A missing or broken file
// plays nothing and stops nothing.
#include "module1.h"
#include "platform.h"
#include "soundeffect.h"
#include "sounds.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_Sounds : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void onlyWavFilesOpen_data();
    void onlyWavFilesOpen();
    void loadedOnceAndKept();
    void unavailableSoundIsNotTriedAgain();
    void eachSoundPlaysItsFileOnlyWithSoundOn_data();
    void eachSoundPlaysItsFileOnlyWithSoundOn();
    void wavLengthIsTheSoundsLength_data();
    void wavLengthIsTheSoundsLength();
    void effectStopsOnceItsSoundIsOut();
    void missingBackEndPlaysNothing();
};

void tst_Sounds::cleanup()
{
    Module1::reset();
    Sounds::release();
}

void tst_Sounds::onlyWavFilesOpen_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("opens");

    QFile laser(QDir(ResourcesFolder()).filePath(QStringLiteral("Laser.wav")));
    QVERIFY(laser.open(QIODevice::ReadOnly));
    const QByteArray wav = laser.readAll();
    QTest::newRow("the game's own wav") << wav << true;
    QTest::newRow("text") << QByteArray("this is no sound\n") << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("riff header only") << wav.left(12) << false;
    QTest::newRow("cut inside the format chunk") << wav.left(30) << false;
    QTest::newRow("riff but not wave") << QByteArray("RIFF\x10\0\0\0AVI LIST\0\0\0\0", 20) << false;
}

void tst_Sounds::onlyWavFilesOpen()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, opens);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Laser.wav"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
    file.close();

    SoundEffectLoader loader;
    QCOMPARE(loader.OpenAsSound(path) != nullptr, opens);
    QVERIFY(!loader.OpenAsSound(folder.filePath(QStringLiteral("missing.wav"))));
}

void tst_Sounds::loadedOnceAndKept()
{
    TestSupport::RecordingSoundLoader loader;
    Module1::SoundFlag = true;
    Sounds::PlayIfSoundOn(Sounds::Laser);
    Sounds::PlayIfSoundOn(Sounds::Laser);
    QCOMPARE(loader.opened, QStringList{"Laser.wav"});
    QCOMPARE(loader.played, QStringList({"Laser.wav", "Laser.wav"}));
}

void tst_Sounds::unavailableSoundIsNotTriedAgain()
{
    TestSupport::RecordingSoundLoader loader;
    loader.unplayable << QStringLiteral("Laser.wav");
    Module1::SoundFlag = true;
    Sounds::PlayIfSoundOn(Sounds::Laser);
    Sounds::PlayIfSoundOn(Sounds::Laser);
    QCOMPARE(loader.opened, QStringList{"Laser.wav"});
    QVERIFY(loader.played.isEmpty());
}

void tst_Sounds::eachSoundPlaysItsFileOnlyWithSoundOn_data()
{
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<QStringList>("files"); // opened, and played
    QTest::newRow("sound on") << true << QStringList{"OK3.wav", "Laser.wav", "Microwave.wav"};
    QTest::newRow("sound off opens nothing") << false << QStringList{};
}

void tst_Sounds::eachSoundPlaysItsFileOnlyWithSoundOn()
{
    QFETCH(bool, soundOn);
    QFETCH(QStringList, files);
    TestSupport::RecordingSoundLoader loader;
    Module1::SoundFlag = soundOn;
    for (auto sound : {Sounds::OK3, Sounds::Laser, Sounds::Microwave})
        Sounds::PlayIfSoundOn(sound);
    QCOMPARE(loader.opened, files);
    QCOMPARE(loader.played, files);
}

void tst_Sounds::wavLengthIsTheSoundsLength_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("milliseconds");
    // As sox measures them.
    QTest::newRow("OK3") << "OK3.wav" << 929;
    QTest::newRow("Laser") << "Laser.wav" << 580;
    QTest::newRow("Microwave") << "Microwave.wav" << 1080;
}

void tst_Sounds::wavLengthIsTheSoundsLength()
{
    QFETCH(QString, name);
    QFETCH(int, milliseconds);
    const auto length = WavLength(QDir(ResourcesFolder()).filePath(name));
    QVERIFY(length);
    QCOMPARE(length->count(), milliseconds);
}

// The effect is stopped once its sound has had time to come out. Without an
// audio device, as here, Qt 6.4's effect goes on "playing" for ever, as it may
// on PulseAudio too, polled 50 times a second.
void tst_Sounds::effectStopsOnceItsSoundIsOut()
{
    SoundEffectLoader loader;
    const QString path = QDir(ResourcesFolder()).filePath(QStringLiteral("Laser.wav"));
    const std::unique_ptr<Sound> sound = loader.OpenAsSound(path);
    auto *effect = dynamic_cast<SoundEffect *>(sound.get());
    QVERIFY(effect);
    effect->Play();
    WAIT_VERIFY(effect->isPlaying());
    const auto soundIsOut = WavLength(path).value() + SoundEffect::OutputDelay;
    QVERIFY2(TestSupport::waitFor([effect] { return !effect->isPlaying(); }, int(soundIsOut.count()) + 2000),
             "still playing once its sound is out");
}

// Without its sound back end (this test lies away from the modules, as an
// executable copied alone does), every sound is silent, as one whose file is
// missing: no message, and the game goes on.
void tst_Sounds::missingBackEndPlaysNothing()
{
    Module1::SoundFlag = true;
    for (auto sound : {Sounds::OK3, Sounds::Laser, Sounds::Microwave}) {
        Sounds::PlayIfSoundOn(sound);
        QVERIFY(!sound());
    }
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(tst_Sounds)
#include "tst_sounds.moc"
