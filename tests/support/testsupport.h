#pragma once

#include "rulesupport.h"
#include "sounds.h"

#include <QApplication>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <functional>

class HelpPrinter;
class PageFetcherFactory;
class QLabel;
class QTimer;

namespace TestSupport {

// The program as before start-up: no windows, the game state and the sounds
// at their start values, no application handlers, the menu bars rebuilt on
// next use, no stand-in for any side effect, and no end of the event loop
// pending.
void resetProgram();

// The network and printing back ends, linked into the tests: a test that
// fetches or prints stands them in for the modules, which lie elsewhere.
PageFetcherFactory *linkedNetwork();
HelpPrinter *linkedPrinter();

// Stands in for the sound player for as long as it lives: records each file
// opened and each play.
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

// QTest::qWaitForWindowActive and qWaitForWindowExposed within the running
// test function's wait budget (rulesupport.h).
bool waitForWindowActive(QWidget *window);
bool waitForWindowExposed(QWidget *window);

// Fails the test and rejects the modal windows when one is still open after
// `milliseconds` (within the function's wait budget, which a modal left open
// spends), for as long as it lives: one per test that opens a modal.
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

// Answers every message box with OK as soon as it shows, for as long as it
// lives, and keeps the text of each: a failed save tells the player in one.
class MessageBoxes
{
public:
    MessageBoxes();
    ~MessageBoxes();

    MessageBoxes(const MessageBoxes &) = delete;
    MessageBoxes &operator=(const MessageBoxes &) = delete;

    QStringList texts;

private:
    QTimer *poll;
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

} // namespace TestSupport
