#pragma once

#include "sounds.h"

#include <QApplication>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <functional>

class QLabel;
class QTimer;

namespace TestSupport {

// Points the Preferences folder at a new empty folder for as long as it lives.
class FreshPreferences
{
public:
    FreshPreferences();
    ~FreshPreferences();

    QString file(const QString &name) const;
    QString path() const { return folder.path(); }

private:
    QTemporaryDir folder;
    QByteArray previous;
};

// The program as before start-up: no windows, the game state and the sounds
// at their start values, no application handlers, the menu bars rebuilt on
// next use.
void resetProgram();

// Stands in for the sound files: records each file opened and each play.
class RecordingSoundLoader : public SoundLoader
{
public:
    RecordingSoundLoader();
    ~RecordingSoundLoader() override;

    std::unique_ptr<Sound> OpenAsSound(const QString &filePath) override;

    QStringList opened;   // file names, in order
    QStringList played;   // file names, in order
    QStringList unplayable; // file names that open as no sound
};

// Records the addresses the program hands to the system, for as long as it lives.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    UrlRecorder();
    ~UrlRecorder() override;

    QList<QUrl> urls;

public slots:
    void openUrl(const QUrl &url);
};

// While this lives, every wait for the keys to rest (TypingPause) runs on a
// clock of the test's own, which starts at 0 and moves only by advanceTo():
// the waits then due end there, as their timers would end them.
class TypingClock
{
public:
    TypingClock();
    ~TypingClock();
    TypingClock(const TypingClock &) = delete;
    TypingClock &operator=(const TypingClock &) = delete;

    void advanceTo(qint64 milliseconds);
    qint64 now() const { return time; }

private:
    qint64 time = 0;
};

// Calls `answer` with the next modal window once it shows (a message box, a
// dialog), from the event loop, so that the code showing it can wait for it.
// Once a check of the test has failed, every modal window is rejected, so that
// a check failing inside an answer ends the test instead of leaving the code
// under test waiting for an answer that never comes.
void whenModalShows(std::function<void(QWidget *)> answer);

// Fails the test and rejects the modal windows when one is still open after
// `milliseconds`, for as long as it lives: one per test that opens a modal.
class ModalWatchdog
{
public:
    explicit ModalWatchdog(int milliseconds = 15000);
    ~ModalWatchdog();

    ModalWatchdog(const ModalWatchdog &) = delete;
    ModalWatchdog &operator=(const ModalWatchdog &) = delete;

private:
    QTimer *timer;
};

// How many windows of class T are on screen.
template <class T>
int shownWindows()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<T *>(widget) != nullptr && widget->isVisible();
    return count;
}

// True when the left-aligned `caption` and the right-aligned `value` after it
// each show their whole text, in the window, with the value's text starting
// after the caption's.
bool standsWholeAfter(const QLabel *caption, const QLabel *value);

// Puts under `path` one of the things a data file's name may hold that the
// game cannot read: "folder", "pipe", "link to /dev/zero", "200 MB file" (of
// zeros, taking no disk space) or "overlong line" (a short line, then one over
// the longest allowed). False when it could not be made.
bool makeUnreadableFile(const QString &kind, const QString &path);

// A memory figure of this process from /proc/self/status ("VmHWM", "VmRSS"),
// in kB; -1 when there is none.
qint64 processMemoryKilobytes(const char *field);

// Forgets this process's peak memory: VmHWM starts again from VmRSS.
bool resetPeakMemory();

} // namespace TestSupport
