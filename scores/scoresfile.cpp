#include "scoresfile.h"

#include "files.h"
#include "textfunctions.h"

#include <algorithm>

namespace {
const QString Tab = QStringLiteral("\t");
}

QString ScoresFilePath()
{
    return PreferencesFile(QStringLiteral("glyphtrainscores.txt"));
}

QList<ScoreEntry> DefaultScores()
{
    return QList<ScoreEntry>(ScoreTableRows, ScoreEntry{QStringLiteral(" "), QStringLiteral("0")});
}

QList<ScoreEntry> ScoresFromLines(const QStringList &lines)
{
    QList<ScoreEntry> rows;
    for (qsizetype i = 0; i < ScoreTableRows; ++i) {
        const QString line = LineAt(lines, i);
        rows.append({NthField(line, Tab, 1), NthField(line, Tab, 2)});
    }
    return rows;
}

QStringList ScoreFileLines(const QList<ScoreEntry> &rows)
{
    QStringList lines;
    for (const ScoreEntry &row : rows.first(std::min(rows.size(), ScoreTableRows)))
        lines.append(row.name + Tab + row.score);
    return lines;
}

LoadedScores LoadScoresFile(const QString &path)
{
    // Whatever is there is kept: a later save must not replace scores that
    // could not be read.
    const LoadedLines loaded = LoadTextLines(path, ScoreTableRows, ScoreFileLines(DefaultScores()));
    return {ScoresFromLines(loaded.lines), loaded.mayOverwrite};
}

bool SaveScoresFile(const QString &path, const QList<ScoreEntry> &rows, QString *whyNot)
{
    return WriteTextLines(path, ScoreFileLines(rows), whyNot);
}
