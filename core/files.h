#pragma once

#include <QString>
#include <QStringList>

// The player's data files live directly in the Preferences folder (the user's
// configuration folder: ~/.config on Linux). Files are UTF-8 text written with
// LF; reading accepts LF, CRLF and CR.

QString PreferencesFolder();
QString PreferencesFile(const QString &name);

// The lines of a text file, without their line ends. A last line end adds no
// empty line. False, with no lines, when the file cannot be read.
bool ReadTextLines(const QString &path, QStringList *lines);

// The line `index` of `lines`, or "" past the end, as reading on at the end of a
// file gives.
QString LineAt(const QStringList &lines, qsizetype index);

// Writes the file whole: the new text replaces the old file only once all of it
// is on disk, so a failed save keeps what was there. Each line ends with LF.
bool WriteTextLines(const QString &path, const QStringList &lines);

// Writes `text`, already encoded, as the whole file, as WriteTextLines does.
bool WriteTextFile(const QString &path, const QByteArray &text);
