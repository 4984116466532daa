#pragma once

#include <QString>
#include <QStringList>

#include <limits>

class QFile;

// The player's data files live directly in the Preferences folder (the user's
// configuration folder: ~/.config on Linux). Files are UTF-8 text written with
// LF; reading accepts LF, CRLF and CR.

QString PreferencesFolder();
QString PreferencesFile(const QString &name);

// The longest line a data file may hold, without its line end. A longer line
// makes the whole file unreadable: it is none of the game's files, and cutting
// it would lose what it holds at the next save.
inline constexpr qsizetype MaxLineBytes = 64 * 1024;

// Opens the file for reading when it is a regular file or a link to one. Any
// other thing under a data file's name (a folder, a pipe, a device) is not
// opened: reading it could block for ever or never end.
bool OpenRegularFile(QFile *file);

// The first `maxLines` lines of a text file, without their line ends; nothing
// after them is read. A last line end adds no empty line. False, with no
// lines, when the file cannot be read.
bool ReadTextLines(const QString &path, QStringList *lines,
                   qsizetype maxLines = std::numeric_limits<qsizetype>::max());

struct LoadedLines
{
    QStringList lines;
    bool mayOverwrite; // false when a file is there that could not be read
};

// Reads up to `maxLines` lines of a data file, writing `defaults` as the file
// first when there is none. A file that is there but cannot be read gives the
// defaults and must not be replaced in this run.
LoadedLines LoadTextLines(const QString &path, qsizetype maxLines, const QStringList &defaults);

// The line `index` of `lines`, or "" past the end, as reading on at the end of a
// file gives.
QString LineAt(const QStringList &lines, qsizetype index);

// Writes the file whole: the new text replaces the old file only once all of it
// is on disk, so a failed save keeps what was there. Each line ends with LF.
// Only a regular file is replaced: false when anything else has the name.
bool WriteTextLines(const QString &path, const QStringList &lines);

// Writes `text`, already encoded, as the whole file, as WriteTextLines does.
bool WriteTextFile(const QString &path, const QByteArray &text);
