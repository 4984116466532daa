// Any scores file loads as ten rows that save back as ten well-formed lines
// and load again unchanged, or whose save is refused, leaving the file, when
// a line would grow past what the reader takes; the rows sort best first.

#include "fuzzsupport.h"

#include "files.h"
#include "scoresfile.h"
#include "scoretable.h"
#include "textfunctions.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = Fuzz::fileHolding(Fuzz::bytes(data, size), QStringLiteral("glyphtrainscores.txt"));
    const LoadedScores loaded = LoadScoresFile(path);
    FUZZ_CHECK(loaded.mayOverwrite);
    FUZZ_CHECK(loaded.rows.size() == ScoreTableRows);

    // Bytes that are no UTF-8 grow as they are written back: a save that
    // would make a line longer than the reader takes is refused, and the file
    // stays as it was.
    const QByteArray onDisk = Fuzz::contentsOf(path);
    QString whyNot;
    if (SaveScoresFile(path, loaded.rows, &whyNot)) {
        const QByteArray saved = Fuzz::contentsOf(path);
        FUZZ_CHECK(saved.endsWith('\n') && !saved.contains('\r'));
        const QList<QByteArray> lines = saved.chopped(1).split('\n');
        FUZZ_CHECK(lines.size() == ScoreTableRows);
        for (const QByteArray &line : lines)
            FUZZ_CHECK(line.count('\t') == 1);
        FUZZ_CHECK(LoadScoresFile(path).rows == loaded.rows);
    } else {
        FUZZ_CHECK(!whyNot.isEmpty());
        FUZZ_CHECK(Fuzz::contentsOf(path) == onDisk);
        FUZZ_CHECK(ScoreFileLines(loaded.rows).join(u'\n').toUtf8().size() > MaxLineBytes);
    }

    QList<ScoreEntry> sorted = loaded.rows;
    SortScores(sorted);
    for (qsizetype i = 1; i < sorted.size(); ++i)
        FUZZ_CHECK(Val(sorted[i - 1].score) >= Val(sorted[i].score));
    const auto byText = [](const ScoreEntry &a, const ScoreEntry &b) {
        return std::pair(a.name, a.score) < std::pair(b.name, b.score);
    };
    QList<ScoreEntry> before = loaded.rows;
    std::sort(sorted.begin(), sorted.end(), byText);
    std::sort(before.begin(), before.end(), byText);
    FUZZ_CHECK(sorted == before);
    return 0;
}
