// Any dictionary file: its word rows are the lines up to the first empty one,
// each row's length is its word's, and the list saves, edits and reads back
// unchanged; one of those lines longer than the readers take makes the file
// unreadable.

#include "fuzzsupport.h"

#include "dictionaryfile.h"
#include "textfunctions.h"
#include "wordrows.h"

#include <QStringList>

#include <algorithm>

namespace {

// The lines a reader takes as words: those up to the first empty line.
QList<QByteArray> listedLines(const QByteArray &text)
{
    QList<QByteArray> lines = Fuzz::linesOf(text);
    lines.resize(std::find(lines.begin(), lines.end(), QByteArray()) - lines.begin());
    return lines;
}

QStringList wordsOf(const WordRows &rows)
{
    QStringList words;
    for (qsizetype row = 0; row < rows.size(); ++row) {
        FUZZ_CHECK(rows.length(row) == Len(rows.word(row)));
        words.append(rows.word(row));
    }
    return words;
}

bool isValidUtf8(const QByteArray &text)
{
    return QString::fromUtf8(text).toUtf8() == text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text = Fuzz::bytes(data, size);
    const QString path = Fuzz::fileHolding(text, QStringLiteral("glyphtraindictionary.txt"));
    const QList<QByteArray> listed = listedLines(text);
    WordRows rows;
    const DictionaryRead read = ReadDictionary(path, &rows);
    if (Fuzz::anyTooLong(listed)) {
        FUZZ_CHECK(read == DictionaryRead::Unreadable);
        FUZZ_CHECK(rows.isEmpty());
        return 0;
    }
    FUZZ_CHECK(read == DictionaryRead::Read);
    const QStringList words = wordsOf(rows);
    QStringList expected;
    for (const QByteArray &line : listed)
        expected.append(QString::fromUtf8(line));
    FUZZ_CHECK(words == expected);

    FUZZ_CHECK(WriteDictionary(path, rows));
    WordRows saved;
    FUZZ_CHECK(ReadDictionary(path, &saved) == DictionaryRead::Read);
    FUZZ_CHECK(wordsOf(saved) == words);

    // Edited as the Maintenance window edits it: sorted, a word added at the
    // end, the first removed.
    rows.sort();
    QStringList sorted = wordsOf(rows);
    if (isValidUtf8(text)) {
        FUZZ_CHECK(std::is_sorted(sorted.begin(), sorted.end(),
                                  [](const QString &a, const QString &b) { return a.toUcs4() < b.toUcs4(); }));
    }
    QStringList unsorted = words;
    std::sort(unsorted.begin(), unsorted.end());
    std::sort(sorted.begin(), sorted.end());
    FUZZ_CHECK(sorted == unsorted);

    rows.append(QStringLiteral("added"));
    FUZZ_CHECK(rows.word(rows.size() - 1) == u"added");
    rows.remove(0);
    const QStringList edited = wordsOf(rows);
    FUZZ_CHECK(edited.size() == words.size());
    FUZZ_CHECK(wordsOf(WordRows::fromLines(rows.lines())) == edited);
    return 0;
}
