#pragma once

#include "sounds.h"

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>

class QWidget;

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

// Calls `answer` with the next modal window once it shows (a message box, a
// dialog), from the event loop, so that the code showing it can wait for it.
void whenModalShows(std::function<void(QWidget *)> answer);

} // namespace TestSupport
