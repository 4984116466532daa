#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

class QFileSystemWatcher;

// One running game per Preferences folder: two games on one folder would each
// save the scores from their own table and wipe what the other one added. The
// first game holds a lock, kept in the user's runtime folder under a name made
// from the Preferences folder; a lock left by a game that died is taken over.
// A second start asks the running game to bring its window to the front, by
// touching a file beside the lock that the running game watches, and ends.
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
    // From a second start: asks the game that holds the lock for its window.
    void askForTheFront() const;
    // From the game that holds the lock: `wanted` is emitted whenever a second
    // start asks.
    void listen();

    static QString lockPath();
    static QString frontPath();

signals:
    void wanted();

private:
    QLockFile lock;
    QFileSystemWatcher *watcher = nullptr;
};
