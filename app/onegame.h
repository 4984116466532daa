#pragma once

#include <QObject>
#include <QString>

#include <chrono>

class QFileSystemWatcher;

// One running game per Preferences folder: two games on one folder would each
// save the scores from their own table and wipe what the other one added.
//
// The first game locks a file in the Preferences folder itself, so every way
// of reaching the folder meets the same lock: a link to it, another session
// or runtime folder, another login. The system lets the lock go when the game
// ends, however it ends, so a game that died never keeps the next one out.
// A second start asks the running game, by writing a request into that file,
// to bring its window to the front; the running game answers by emptying the
// file.
class OneGame : public QObject
{
    Q_OBJECT

public:
    OneGame();
    ~OneGame() override;

    // True when another game holds the folder's lock. Otherwise this game
    // holds it for as long as this object lives, or, should the lock not be
    // usable at all, runs without one.
    bool anotherIsRunning();
    // Whether this game holds the lock.
    bool holdsLock() const { return lockHandle >= 0; }

    // From a second start: asks the game that holds the lock for its window.
    // True once it has answered; false when it has not within `patience` (it
    // may be stopped or hung) or could not be asked.
    bool askForTheFront(std::chrono::milliseconds patience = std::chrono::seconds(5)) const;

    // From the game that holds the lock: `wanted` is emitted for each request
    // of a second start, which is answered; one made before is answered now.
    void listen();

    static QString lockPath();

signals:
    void wanted();

private:
    void answer();

    int lockHandle = -1;
    QFileSystemWatcher *watcher = nullptr;
};
