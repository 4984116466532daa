// Any scores file loads as ten rows: its first ten lines in file order, or the
// default rows, keeping the file, when one of them is longer than the readers
// take. What loads saves back as ten well-formed lines that the readers take
// and that load again unchanged, but for a row too long for a line, which
// keeps as much of its start as fits; the rows sort best first.

#include "fuzzsupport.h"

#include "files.h"
#include "scoresfile.h"
#include "scoretable.h"
#include "textfunctions.h"

#include <algorithm>

namespace {

// Whether `text` begins with `start`, a null text being an empty one.
bool beginsWith(const QString &text, const QString &start)
{
    return start.size() <= text.size() && QStringView(text).first(start.size()) == start;
}

void checkSort(const QList<ScoreEntry> &rows)
{
    QList<ScoreEntry> sorted = rows;
    SortScores(sorted);
    for (qsizetype i = 1; i < sorted.size(); ++i)
        FUZZ_CHECK(Val(sorted[i - 1].score) >= Val(sorted[i].score));
    const auto byText = [](const ScoreEntry &a, const ScoreEntry &b) {
        return std::pair(a.name, a.score) < std::pair(b.name, b.score);
    };
    QList<ScoreEntry> before = rows;
    std::sort(sorted.begin(), sorted.end(), byText);
    std::sort(before.begin(), before.end(), byText);
    FUZZ_CHECK(sorted == before);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = Fuzz::bytes(data, size);
    const QString path = Fuzz::fileHolding(bytes, QStringLiteral("glyphtrainscores.txt"));
    QList<QByteArray> read = Fuzz::linesOf(bytes);
    read.resize(std::min(read.size(), ScoreTableRows));
    const LoadedScores loaded = LoadScoresFile(path);
    FUZZ_CHECK(loaded.rows.size() == ScoreTableRows);
    if (Fuzz::anyTooLong(read)) {
        FUZZ_CHECK(!loaded.mayOverwrite);
        FUZZ_CHECK(loaded.rows == DefaultScores());
        FUZZ_CHECK(Fuzz::contentsOf(path) == bytes);
        return 0;
    }
    FUZZ_CHECK(loaded.mayOverwrite);
    QStringList lines;
    for (const QByteArray &line : read)
        lines.append(QString::fromUtf8(line));
    FUZZ_CHECK(loaded.rows == ScoresFromLines(lines));

    FUZZ_CHECK(SaveScoresFile(path, loaded.rows));
    const QByteArray saved = Fuzz::contentsOf(path);
    FUZZ_CHECK(saved.endsWith('\n') && !saved.contains('\r'));
    const QList<QByteArray> savedLines = saved.chopped(1).split('\n');
    FUZZ_CHECK(savedLines.size() == ScoreTableRows);
    for (const QByteArray &line : savedLines)
        FUZZ_CHECK(line.count('\t') == 1 && line.size() <= MaxLineBytes);

    const LoadedScores again = LoadScoresFile(path);
    FUZZ_CHECK(again.mayOverwrite);
    for (qsizetype i = 0; i < ScoreTableRows; ++i) {
        const ScoreEntry &row = loaded.rows[i];
        const ScoreEntry &readBack = again.rows[i];
        if (row.name.toUtf8().size() + 1 + row.score.toUtf8().size() <= MaxLineBytes) {
            FUZZ_CHECK(readBack == row);
        } else {
            // Cut between characters, the name first: no more is lost than
            // the line has no room for.
            FUZZ_CHECK(beginsWith(row.name, readBack.name));
            FUZZ_CHECK(beginsWith(row.score, readBack.score));
            FUZZ_CHECK(readBack.score == row.score || readBack.name.isEmpty());
            FUZZ_CHECK(savedLines[i].size() > MaxLineBytes - 4);
        }
    }

    checkSort(loaded.rows);
    return 0;
}
