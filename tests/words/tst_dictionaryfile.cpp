// The dictionary file holds one word per line and ends at its first empty
// line; any line end reads, LF is written, the bytes of a word come back as
// they were, and a save that fails leaves what was on disk.
#include "dictionaryfile.h"
#include "files.h"
#include "rulesupport.h"
#include "wordrows.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <random>

// Covers parsing lines into WordRows, lengths, sorting, saving back to bytes, and reading and
// writing the file on disk, including failures.
class tst_DictionaryFile : public QObject
{
    Q_OBJECT

private slots:
    void linesBecomeWords_data();
    void linesBecomeWords();
    void longLinesAndBinaryGarbageRead();
    void lengthsCountCharacters_data();
    void lengthsCountCharacters();
    void sortOrdersTheRowsAscending();
    void addedAndRemovedWordsSaveAsTheyStand();
    void readTellsMissingFromUnreadable_data();
    void readTellsMissingFromUnreadable();
    void readStopsAtTheEmptyLine();
    void readCarriesLineEndsAcrossBlocks_data();
    void readCarriesLineEndsAcrossBlocks();
    void readTakesTheLinesAsTheyAre_data();
    void readTakesTheLinesAsTheyAre();
    void readFollowsTheBytesNotTheToldSize_data();
    void readFollowsTheBytesNotTheToldSize();
    void writtenFileReadsBack();
    void failedWriteKeepsWhatWasThere();
};

// Collects the words of rows 0 to size() − 1 in order, so that comparisons report the words
// themselves.
static QStringList wordsOf(const WordRows &rows)
{
    QStringList words;
    for (qsizetype row = 0; row < rows.size(); ++row)
        words << rows.word(row);
    return words;
}

void tst_DictionaryFile::linesBecomeWords_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("words");
    const QStringList three{"cat", "dog", "emu"};
    QTest::newRow("LF") << QByteArray("cat\ndog\nemu\n") << three;
    QTest::newRow("CRLF") << QByteArray("cat\r\ndog\r\nemu\r\n") << three;
    QTest::newRow("CR") << QByteArray("cat\rdog\remu\r") << three;
    QTest::newRow("mixed") << QByteArray("cat\r\ndog\remu\n") << three;
    // The last line counts as a word even without a line end after it.
    QTest::newRow("no line end after the last") << QByteArray("cat\ndog\nemu") << three;
    // The empty third line ends the list, so "emu" after it is dropped.
    QTest::newRow("third line empty") << QByteArray("cat\ndog\n\nemu\n") << QStringList{"cat", "dog"};
    // CR LF counts as one line end, so "\r\n\r\n" is an empty line and ends the list right after
    // "cat".
    QTest::newRow("CRLF, then an empty line") << QByteArray("cat\r\n\r\ndog\r\n") << QStringList{"cat"};
    // An empty first line gives an empty list, even though a word follows it.
    QTest::newRow("first line empty") << QByteArray("\ncat\n") << QStringList();
    QTest::newRow("empty file") << QByteArray() << QStringList();
    // Words are not trimmed, case-folded or deduplicated: the leading blank and both copies of
    // "cat" are kept.
    QTest::newRow("taken as they stand") << QByteArray(" Cat\ncat\nZ9 x\ncat\n")
                                         << QStringList{" Cat", "cat", "Z9 x", "cat"};
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9\n\xe2\x82\xac\n") << QStringList{u"café"_qs, u"€"_qs};
    // Each line is one letter longer than the one before, and the three kinds of line end are used
    // in turn, which moves where each line end falls among the bytes.
    QTest::newRow("line ends at every place in eight bytes")
        << QByteArray("a\nbb\r\nccc\rdddd\neeeee\r\nffffff\rggggggg\nhhhhhhhh\r\niiiiiiiii")
        << QStringList{"a", "bb", "ccc", "dddd", "eeeee", "ffffff", "ggggggg", "hhhhhhhh", "iiiiiiiii"};
    // Bytes that are LF or CR but for their top bit, or a bit away from them.
    QTest::newRow("near line ends") << QByteArray("\xc4\x8a\xc4\x8d\xc4\x8a\xc4\x8d\n\x0b\x0c\x0e\x09\x8a\x8d\x80\x0b\n")
                                    << QStringList{u"ĊčĊč"_qs, QString::fromUtf8("\x0b\x0c\x0e\x09\x8a\x8d\x80\x0b")};
}

void tst_DictionaryFile::linesBecomeWords()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, words);
    QCOMPARE(wordsOf(WordRows::fromLines(text)), words);
}

void tst_DictionaryFile::longLinesAndBinaryGarbageRead()
{
    const QByteArray megabyte(1 << 20, 'x');
    // A 1 MiB line between two short ones reads as one row of 1 << 20 characters.
    const WordRows longLine = WordRows::fromLines("ab\n" + megabyte + "\ncd\n");
    QCOMPARE(longLine.size(), 3);
    QCOMPARE(longLine.length(1), 1 << 20);
    QCOMPARE(longLine.word(2), QStringLiteral("cd"));

    // Random bytes, NUL and invalid UTF-8 among them, with no empty line.
    std::mt19937 bytes(3);
    QByteArray garbage;
    // The fixed seed keeps these 4096 bytes the same on every run.
    for (int i = 0; i < 4096; ++i) {
        char c = char(bytes() % 256);
        const bool lineEnd = c == '\n' || c == '\r';
        // A CR or LF at the very start, or right after another CR or LF, becomes 'q'. This leaves
        // no empty line and no CR LF pair, so every line end is one byte.
        if (lineEnd && (garbage.isEmpty() || garbage.endsWith('\n') || garbage.endsWith('\r')))
            c = 'q';
        garbage += c;
    }
    const WordRows rows = WordRows::fromLines(garbage);
    // About 2 in every 256 random bytes are line ends, so many more than 10 rows are expected.
    QVERIFY(rows.size() > 10);
    // With no empty lines in the data, every row holds at least one byte.
    for (qsizetype row = 0; row < rows.size(); ++row)
        QVERIFY(rows.length(row) > 0);
    // Bytes that are no text still come back unchanged when saved.
    QByteArray expected = garbage;
    // Saving ends each word with LF. Because every line end here is a single byte, each CR maps
    // one-for-one to LF, and an LF is added if the bytes did not end with one.
    expected.replace('\r', '\n');
    if (!expected.endsWith('\n'))
        expected += '\n';
    QCOMPARE(rows.lines(), expected);
}

void tst_DictionaryFile::lengthsCountCharacters_data()
{
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<int>("length");
    QTest::newRow("ASCII") << QByteArray("zyzzyvas") << 8;
    QTest::newRow("two-byte letters") << QByteArray("\xc3\xa9t\xc3\xa9") << 3;
    // Lengths count UTF-16 units: the two-byte é counts as one, and a four-byte character outside
    // the BMP becomes a surrogate pair counting as two.
    QTest::newRow("outside the BMP counts twice, as Len does") << QByteArray("\xf0\x9f\x98\x80") << 2;
}

void tst_DictionaryFile::lengthsCountCharacters()
{
    QFETCH(QByteArray, word);
    QFETCH(int, length);
    const WordRows rows = WordRows::fromLines(word + '\n');
    QCOMPARE(rows.length(0), length);
    // The stored length must equal the size of the word as a QString.
    QCOMPARE(rows.length(0), rows.word(0).size());
}

void tst_DictionaryFile::sortOrdersTheRowsAscending()
{
    WordRows rows = WordRows::fromLines("pear\nApple\napple\nbanana\npear\nZebra\n");
    // The expected order compares by character value: capitals sort before lower case ("Zebra"
    // before "apple"), and the duplicate "pear" is kept.
    rows.sort();
    QCOMPARE(wordsOf(rows), (QStringList{"Apple", "Zebra", "apple", "banana", "pear", "pear"}));
}

void tst_DictionaryFile::addedAndRemovedWordsSaveAsTheyStand()
{
    WordRows rows = WordRows::fromLines("cat\r\ndog\r\nemu");
    rows.append(QStringLiteral("gnu"));
    rows.append(QStringLiteral("dog"));
    rows.remove(0);
    // Tracing it: cat, dog, emu, then gnu and dog are appended and row 0 is removed, leaving dog,
    // emu, gnu, dog. The CR LF ends and the missing final end are written as LF.
    QCOMPARE(rows.lines(), QByteArray("dog\nemu\ngnu\ndog\n"));
    // No rows give no bytes, not a lone line end.
    QCOMPARE(WordRows().lines(), QByteArray());
}

void tst_DictionaryFile::readTellsMissingFromUnreadable_data()
{
    QTest::addColumn<QString>("kind");
    // Each name picks a kind of file that TestSupport::makeUnreadableFile sets up at the path.
    QTest::newRow("folder") << "folder";
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("link to /dev/zero") << "link to /dev/zero";
    QTest::newRow("a line over the longest allowed") << "overlong line";
    QTest::newRow("200 MB of zeros") << "200 MB file";
}

void tst_DictionaryFile::readTellsMissingFromUnreadable()
{
    QFETCH(QString, kind);
    QTemporaryDir folder;
    WordRows words = WordRows::fromLines("left\nover\n");
    QCOMPARE(ReadDictionary(folder.filePath(QStringLiteral("none.txt")), &words), DictionaryRead::Missing);
    // A file that is not there reports Missing and also empties rows that already held words.
    QVERIFY(words.isEmpty());

    const QString path = folder.filePath(QStringLiteral("glyphtraindictionary.txt"));
    QVERIFY(TestSupport::makeUnreadableFile(kind, path));
    // The rows are filled again so that emptying on Unreadable is checked separately from emptying
    // on Missing.
    words = WordRows::fromLines("left\nover\n");
    QCOMPARE(ReadDictionary(path, &words), DictionaryRead::Unreadable);
    QVERIFY(words.isEmpty());
}

// The list ends at the first empty line: what follows is never read, however
// much there is.
void tst_DictionaryFile::readStopsAtTheEmptyLine()
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("glyphtraindictionary.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray list;
    // 20000 words, with LF and CR LF ends in turn.
    for (int i = 0; i < 20000; ++i)
        list += "w" + QByteArray::number(i) + (i % 2 ? "\r\n" : "\n");
    // The extra "\n" makes an empty line right after the last word.
    file.write(list + "\n");
    // The file grows by 200 MiB beyond the empty line. The read must still succeed with only the
    // 20000 words, so nothing past that line is taken in.
    QVERIFY(file.resize(file.size() + 200 * 1024 * 1024));
    file.close();

    WordRows words;
    QCOMPARE(ReadDictionary(file.fileName(), &words), DictionaryRead::Read);
    QCOMPARE(words.size(), 20000);
    QCOMPARE(words.word(0), QStringLiteral("w0"));
    QCOMPARE(words.word(19999), QStringLiteral("w19999"));
    // replace changes list in place; the saved lines must equal the words with every CR LF written
    // as LF.
    QCOMPARE(words.lines(), list.replace("\r\n", "\n"));
}

static QString writeFile(const QTemporaryDir &folder, const QByteArray &text)
{
    QFile file(folder.filePath(QStringLiteral("glyphtraindictionary.txt")));
    // Returns "" when the file cannot be opened or not every byte is written.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return QString();
    return file.fileName();
}

// Lines of seven letters, `bytes` bytes in all, the first line longer when
// the bytes do not share out.
static QByteArray filler(qsizetype bytes)
{
    // Starts with bytes % 8 'f's, then adds eight-byte lines until the size is reached exactly.
    // For example, 10 bytes gives "ff" followed by "abcdefg\n", so the first line is "ffabcdefg".
    QByteArray text(bytes % 8, 'f');
    while (text.size() < bytes)
        text += "abcdefg\n";
    return text;
}

void tst_DictionaryFile::readCarriesLineEndsAcrossBlocks_data()
{
    QTest::addColumn<QByteArray>("tail"); // its first byte ends the first block
    QTest::addColumn<QStringList>("words"); // the words of the tail
    // The CR ends the first block and its LF begins the next block, yet the pair counts as one
    // line end. So "a" and "b" are words, and the later "\r\n\r\n" empty line stops before "c".
    QTest::newRow("CR LF split: one line end") << QByteArray("\r\nb\r\n\r\nc\n") << QStringList{"b"};
    // Two CRs are two line ends, so an empty line follows the block edge and "b" is dropped.
    QTest::newRow("CR, then CR: an empty line") << QByteArray("\r\rb\n") << QStringList();
    QTest::newRow("LF, then an empty line") << QByteArray("\n\nb\n") << QStringList();
    // The last word has no line end after it and is still read.
    QTest::newRow("LF, then a word") << QByteArray("\nb") << QStringList{"b"};
}

// The first block read is 1 MiB and a byte: a line end carried from one block
// to the next counts once, and an empty line just after the first block ends
// the list.
void tst_DictionaryFile::readCarriesLineEndsAcrossBlocks()
{
    QFETCH(QByteArray, tail);
    QFETCH(QStringList, words);
    // filler(1048575) plus 'a' makes head exactly 1 MiB. The filler ends with LF, so 'a' begins
    // the last line, and the tail continues that same line.
    const QByteArray head = filler(1024 * 1024 - 1) + 'a';
    QTemporaryDir folder;
    const QString path = writeFile(folder, head + tail);
    WordRows rows;
    QCOMPARE(ReadDictionary(path, &rows), DictionaryRead::Read);
    // The expected words are those of head alone, ending in "a", followed by the words the tail
    // adds.
    QCOMPARE(wordsOf(rows), wordsOf(WordRows::fromLines(head)) + words);
}

void tst_DictionaryFile::readTakesTheLinesAsTheyAre_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("readable");
    // A line of exactly MaxLineBytes bytes is still allowed; one byte more makes the file
    // Unreadable.
    const QByteArray longest(MaxLineBytes, 'm');
    QTest::newRow("empty file") << QByteArray() << true;
    QTest::newRow("last line without line end") << QByteArray("cat\r\ndog") << true;
    // The line-end bytes do not count toward the limit, so the longest line followed by CR LF
    // still reads.
    QTest::newRow("the longest line") << "cat\n" + longest + "\r\ndog\n" << true;
    QTest::newRow("the longest line, last, without line end") << "cat\n" + longest << true;
    QTest::newRow("a byte over the longest") << "cat\n" + longest + "m\ndog\n" << false;
    QTest::newRow("a byte over, last, without line end") << "cat\r" + longest + 'm' << false;
    // A line past the empty line is never read, so its length cannot make the file unreadable.
    QTest::newRow("a byte over, after the empty line") << "cat\n\n" + longest + "m\n" << true;
}

void tst_DictionaryFile::readTakesTheLinesAsTheyAre()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, readable);
    QTemporaryDir folder;
    const QString path = writeFile(folder, text);
    WordRows rows;
    QCOMPARE(ReadDictionary(path, &rows), readable ? DictionaryRead::Read : DictionaryRead::Unreadable);
    // When the file is unreadable, the rows come back empty rather than holding the lines read
    // before the long one.
    QCOMPARE(wordsOf(rows), readable ? wordsOf(WordRows::fromLines(text)) : QStringList());
}

namespace {

// A file that has changed since its size was looked at.
class ChangedFile : public QBuffer
{
public:
    // Holds the given bytes, opened for reading, while size() reports toldSize instead of their
    // real length.
    ChangedFile(const QByteArray &bytes, qint64 toldSize) : told(toldSize)
    {
        setData(bytes);
        open(QIODevice::ReadOnly);
    }
    qint64 size() const override { return told; }

private:
    qint64 told;
};

} // namespace

void tst_DictionaryFile::readFollowsTheBytesNotTheToldSize_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("toldSize");
    // Over 3 MiB of lines, so the read spans several blocks.
    const QByteArray words = filler(3 * 1024 * 1024 + 5);
    QTest::newRow("grown from nothing") << words << qint64(0);
    QTest::newRow("grown by a byte") << words << qint64(words.size() - 1);
    QTest::newRow("shrunk") << QByteArray("cat\ndog") << qint64(100);
    QTest::newRow("shrunk to nothing") << QByteArray() << qint64(100);
    // The size told is 1 TiB, although only eight bytes are there.
    QTest::newRow("said to be huge") << QByteArray("cat\ndog\n") << (qint64(1) << 40);
}

void tst_DictionaryFile::readFollowsTheBytesNotTheToldSize()
{
    QFETCH(QByteArray, text);
    QFETCH(qint64, toldSize);
    ChangedFile file(text, toldSize);
    WordRows rows;
    // Reads from the device with the same line limit as the file on disk; the words must match the
    // bytes actually there.
    QVERIFY(WordRows::read(&file, MaxLineBytes, &rows));
    QCOMPARE(wordsOf(rows), wordsOf(WordRows::fromLines(text)));
    // Memory follows the words, whatever size was told.
    QVERIFY(rows.source().capacity() <= 2 * text.size() + 1);
}

void tst_DictionaryFile::writtenFileReadsBack()
{
    QTemporaryDir folder;
    // The "sub" folder does not exist in the fresh temporary folder, yet the write is expected to
    // succeed.
    const QString path = folder.filePath(QStringLiteral("sub/glyphtraindictionary.txt"));
    const WordRows written = WordRows::fromLines("cat\r\ndog\remu");
    QVERIFY(WriteDictionary(path, written));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // On disk, each word ends in LF, including the last, which had no line end in the input.
    QCOMPARE(file.readAll(), QByteArray("cat\ndog\nemu\n"));

    WordRows read;
    QCOMPARE(ReadDictionary(path, &read), DictionaryRead::Read);
    QCOMPARE(wordsOf(read), wordsOf(written));
}

void tst_DictionaryFile::failedWriteKeepsWhatWasThere()
{
    QTemporaryDir folder;
    // A folder where the file should be: the save cannot replace it.
    const QString path = folder.filePath(QStringLiteral("glyphtraindictionary.txt"));
    // A folder, with "kept" inside it, already sits at the file's path.
    QVERIFY(QDir().mkpath(path + QStringLiteral("/kept")));
    QVERIFY(!WriteDictionary(path, WordRows::fromLines("cat\n")));
    // After the failed save, the folder and what it held are still there.
    QVERIFY(QFileInfo(path + QStringLiteral("/kept")).isDir());

    // A file where the Preferences folder should be.
    const QString notAFolder = folder.filePath(QStringLiteral("config"));
    QFile file(notAFolder);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("kept\n");
    file.close();
    // A path beneath a plain file cannot be made, so the save fails.
    QVERIFY(!WriteDictionary(notAFolder + QStringLiteral("/glyphtraindictionary.txt"), WordRows::fromLines("cat\n")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file in the way keeps its bytes after the failed save.
    QCOMPARE(file.readAll(), QByteArray("kept\n"));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(tst_DictionaryFile)
#include "tst_dictionaryfile.moc"
