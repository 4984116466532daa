#include "scoresfile.h"

#include "files.h"
#include "textfunctions.h"

#include <algorithm>

namespace {

const QString Tab = QStringLiteral("\t");

// The start of `text` that takes at most `maxBytes` in UTF-8, cut between
// characters.
QString utf8Start(const QString &text, qsizetype maxBytes)
{
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() <= maxBytes)
        return text;
    qsizetype end = maxBytes;
    while (end > 0 && (uchar(bytes[end]) & 0xc0) == 0x80)
        --end;
    return QString::fromUtf8(bytes.first(end));
}

} // namespace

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
    for (const ScoreEntry &row : rows.first(std::min(rows.size(), ScoreTableRows))) {
        // A line longer than the readers take would make the whole file
        // unreadable, and the scores with it. Only a damaged file, whose bytes
        // grow as characters, can give a name or a score too long for its
        // line: the name gives up its end, then the score.
        constexpr qsizetype Room = MaxLineBytes - 1; // beside the TAB
        const QString score = utf8Start(row.score, Room);
        const QString name = utf8Start(row.name, Room - score.toUtf8().size());
        lines.append(name + Tab + score);
    }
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
