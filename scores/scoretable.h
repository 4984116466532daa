#pragma once

#include <QList>
#include <QString>
#include <QStringView>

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

// A player's name holds up to ten ASCII letters or digits, however it is
// entered: it can never split its line of the scores file, nor make the line
// longer than the file's reader takes.
inline constexpr qsizetype MaxNameLength = 10;

// The name that `text` gives: its letters and digits, the first ten of them.
QString PlayerName(QStringView text);

// Whether `text` is a player's name as it stands.
bool IsPlayerName(QStringView text);
