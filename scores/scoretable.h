#pragma once

#include <QList>
#include <QString>

// One row of the high-score table: a player's name and that game's score, both
// kept as the text the table shows.
struct ScoreEntry
{
    QString name;
    QString score;

    friend bool operator==(const ScoreEntry &, const ScoreEntry &) = default;
};

// The table holds ten rows; the name entry adds an eleventh only while it sorts
// and saves.
constexpr qsizetype ScoreTableRows = 10;

// Best first by Val of the score. A bubble sort from the bottom up: a new entry
// in the last row rises in the first pass, and equal scores never swap, so an
// older entry stays above a newer one with the same score.
void SortScores(QList<ScoreEntry> &rows);

// Whether a finished game's total earns a place in a table whose tenth score is
// `tenthScore`: only a total strictly above it does.
bool TotalQualifies(const QString &tenthScore, qint32 total);

// `name` without TAB, CR and LF, which would split its line of the scores file.
QString StorableName(QString name);
