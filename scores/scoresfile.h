#pragma once

#include "scoretable.h"

#include <QStringList>

// The scores file "glyphtrainscores.txt" in the Preferences folder: ten lines,
// line i holding row i of the table as name, TAB, score.

QString ScoresFilePath();

// Ten rows of one blank and "0": what a missing file is made with.
QList<ScoreEntry> DefaultScores();

// Ten rows from the lines of a file, in file order. A missing line is a row
// with an empty name and score; a line without a TAB is all name; anything
// after a second TAB and every line after the tenth is left out.
QList<ScoreEntry> ScoresFromLines(const QStringList &lines);

// The lines that store the first ten rows. A row too long for a line that the
// readers take (MaxLineBytes) keeps the start of its name, then of its score,
// that fits.
QStringList ScoreFileLines(const QList<ScoreEntry> &rows);

struct LoadedScores
{
    QList<ScoreEntry> rows;  // always ten
    bool mayOverwrite;       // false when a file is there that could not be read
};

// Reads the scores file, writing the default one first when there is none. A
// file that cannot be made or read gives the default rows.
LoadedScores LoadScoresFile(const QString &path);

// Writes the file whole from the first ten rows; false, with `whyNot` in
// words, when it cannot.
bool SaveScoresFile(const QString &path, const QList<ScoreEntry> &rows, QString *whyNot = nullptr);
