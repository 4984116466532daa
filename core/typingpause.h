#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// Tells when the player's typing has paused: no key anywhere in the program
// for RestMs. A turn or a game ends while the player may still be typing, and
// the keys already on their way were meant for the game; what the end offers
// (the button that goes on, the name entry) waits for the pause.
class TypingPause : public QObject
{
    Q_OBJECT

public:
    explicit TypingPause(QObject *parent);
    ~TypingPause() override;

    // Waits for the keys to rest from now on: `paused` follows once no key
    // has been pressed or released for delay() milliseconds.
    void start();
    // No `paused` follows.
    void stop();
    bool waiting() const { return isWaiting; }

    // Emits `paused` if the keys have rested long enough. Its timer calls it;
    // so do tests that move their own clock.
    void check();

    // Game words come at 3 to 7 keys a second, and a player who has not yet
    // noticed that the game is over may leave a second between two words; a
    // wait half as long again is past both.
    static constexpr int RestMs = 1500;
    static int delay();

    // Tests shorten the wait (a negative value restores RestMs) or run it on
    // a clock of their own, in milliseconds (none restores the real one).
    static void setDelayForTests(int milliseconds);
    static void setClockForTests(std::function<qint64()> now);

signals:
    void paused();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTimer wake;
    qint64 lastKey = 0;
    bool isWaiting = false;
};
