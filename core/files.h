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

// Writes the file whole: the new text goes to a file of its own beside the
// old one and replaces it only once all of it is on disk, so a failed save
// keeps what was there. Each line ends with LF. A link is followed: the file
// it leads to is replaced. Only a regular file is replaced. Nothing is written
// that would not read back as these lines: a line over MaxLineBytes, or one
// holding a line end, fails the save. On failure `whyNot` says why, in words
// for the player.
bool WriteTextLines(const QString &path, const QStringList &lines, QString *whyNot = nullptr);

// Writes `text`, already encoded, as the whole file, as WriteTextLines does;
// `text` must read back as the lines it holds (no CR, no line over the bound).
bool WriteTextFile(const QString &path, const QByteArray &text, QString *whyNot = nullptr);

// Why a save was not made when the file was there but could not be read: it
// is kept for the whole run.
QString UnreadableFileKept();

// A save killed before it replaced the file leaves its new text beside it, in
// a file named after it; this removes those of `path`. Only while no other
// game can be saving it.
void RemoveUnfinishedSaves(const QString &path);
