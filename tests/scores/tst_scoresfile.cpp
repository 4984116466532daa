// The scores file: made with ten default lines when missing, read in file order
// into exactly ten rows, and written back as ten lines of name, TAB, score,
// however short, long or damaged the file was, each short enough to be read
// again, however long the row.
#include "files.h"
#include "scoresfile.h"
#include "scorefiles.h"
#include "rulesupport.h"

#include <QRandomGenerator>
#include <QTest>

// Tests the scores file functions without a window. LoadScoresFile reads a path into a
// LoadedScores; the tests compare its rows and check its mayOverwrite flag. SaveScoresFile writes
// rows to a path and reports whether it succeeded. Most tests write a file into a fresh
// preferences folder, load it, save the loaded rows to the same path and compare the bytes. The
// last two save or load first and check what comes back.
class tst_ScoresFile : public QObject
{
    Q_OBJECT

private slots:
    void missingFileIsMadeWithTenDefaultLines();
    void readsTenRowsAndSavesTenLines_data();
    void readsTenRowsAndSavesTenLines();
    void badInputSavesAWellFormedFile_data();
    void badInputSavesAWellFormedFile();
    void tooLongARowKeepsTheStartThatFits_data();
    void tooLongARowKeepsTheStartThatFits();
    void unusableFolderGivesTheDefaultRows();
};

// Joins times copies of line; zero copies give an empty array.
static QByteArray repeated(const QByteArray &line, int times)
{
    QByteArray bytes;
    for (int i = 0; i < times; ++i)
        bytes += line;
    return bytes;
}

void tst_ScoresFile::missingFileIsMadeWithTenDefaultLines()
{
    TestSupport::FreshPreferences preferences;
    const LoadedScores loaded = LoadScoresFile(ScoresFilePath());
    // A missing file is written as ten lines of a blank name and 0, and those same rows are
    // returned.
    QCOMPARE(fileContents(preferences.file(ScoresFileName)), repeated(" \t0\n", 10));
    QCOMPARE(loaded.rows, QList<ScoreEntry>(10, ScoreEntry{" ", "0"}));
}

void tst_ScoresFile::readsTenRowsAndSavesTenLines_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("saved");

    // A row with no line in the file has an empty name and an empty score, so it is saved as a
    // bare TAB.
    QTest::newRow("three lines: the missing rows are bare TABs")
        << QByteArray("Ann\t30\nBob\t20\nCy\t10\n")
        << QByteArray("Ann\t30\nBob\t20\nCy\t10\n") + repeated("\t\n", 7);
    QTest::newRow("file order kept, not sorted")
        << repeated("Lo\t1\nHi\t99\n", 5) << repeated("Lo\t1\nHi\t99\n", 5);
    QTest::newRow("a line without a TAB is all name")
        << QByteArray("Just a name\n") + repeated(" \t0\n", 9)
        << QByteArray("Just a name\t\n") + repeated(" \t0\n", 9);
    QTest::newRow("a second TAB and what follows it are dropped")
        << QByteArray("Ann\t30\textra\n") + repeated(" \t0\n", 9)
        << QByteArray("Ann\t30\n") + repeated(" \t0\n", 9);
    QTest::newRow("lines after the tenth are dropped")
        << repeated("Ann\t30\n", 10) + "Eleventh\t99\nTwelfth\t98\n" << repeated("Ann\t30\n", 10);
    // The CR is dropped on reading, and every saved line ends in LF alone.
    QTest::newRow("CRLF line ends") << repeated("Ann\t30\r\n", 10) << repeated("Ann\t30\n", 10);
    QTest::newRow("no line end after the last line")
        << repeated("Ann\t30\n", 9) + "Zoe\t5" << repeated("Ann\t30\n", 9) + "Zoe\t5\n";
    // An empty file reads as ten empty rows, not as the rows a missing file gets, so its lines are
    // saved as bare TABs.
    QTest::newRow("empty file") << QByteArray() << repeated("\t\n", 10);
    QTest::newRow("names beyond ASCII survive")
        << repeated("Zoë 😀\t7\n", 10) << repeated("Zoë 😀\t7\n", 10);
}

void tst_ScoresFile::readsTenRowsAndSavesTenLines()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, saved);
    TestSupport::FreshPreferences preferences;
    QVERIFY(writeFile(ScoresFilePath(), file));
    const LoadedScores loaded = LoadScoresFile(ScoresFilePath());
    QCOMPARE(loaded.rows.size(), 10);
    QVERIFY(SaveScoresFile(ScoresFilePath(), loaded.rows));
    QCOMPARE(fileContents(ScoresFilePath()), saved);
}

void tst_ScoresFile::badInputSavesAWellFormedFile_data()
{
    QTest::addColumn<QByteArray>("file");

    // 64 KiB of bytes from a fixed seed, so every run reads the same garbage.
    QByteArray garbage(64 * 1024, Qt::Uninitialized);
    QRandomGenerator random(2024);
    for (char &byte : garbage)
        byte = char(random.bounded(256));
    QTest::newRow("binary garbage") << garbage;
    QTest::newRow("20,000 lines") << repeated("Ann\t30\n", 20000);
    QTest::newRow("CR and CRLF mixed") << repeated("Ann\t30\rBob\t20\r\n", 5);
}

void tst_ScoresFile::badInputSavesAWellFormedFile()
{
    QFETCH(QByteArray, file);
    TestSupport::FreshPreferences preferences;
    QVERIFY(writeFile(ScoresFilePath(), file));
    const LoadedScores loaded = LoadScoresFile(ScoresFilePath());
    QVERIFY(SaveScoresFile(ScoresFilePath(), loaded.rows));

    const QByteArray saved = fileContents(ScoresFilePath());
    QVERIFY(saved.endsWith('\n'));
    QVERIFY(!saved.contains('\r'));
    // Dropping the final LF before splitting makes the split yield exactly the lines, with no
    // empty piece at the end.
    const QList<QByteArray> lines = saved.chopped(1).split('\n');
    QCOMPARE(lines.size(), 10);
    for (const QByteArray &line : lines)
        QCOMPARE(line.count('\t'), 1);
    // What was read is what was written: the next run sees the same table.
    QCOMPARE(LoadScoresFile(ScoresFilePath()).rows, loaded.rows);
}

void tst_ScoresFile::tooLongARowKeepsTheStartThatFits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("nameRead"); // what the next run reads
    QTest::addColumn<QString>("scoreRead");

    const qsizetype room = MaxLineBytes - 1; // beside the TAB
    const QChar replaced = QChar::ReplacementCharacter; // three bytes, as each invalid byte reads
    const QString face = QStringLiteral("😀");       // four bytes
    // Two bytes short of the room, so the score 42 fills it exactly and both read back whole.
    QTest::newRow("a name that just fits") << QString(room - 2, u'x') << "42" << QString(room - 2, u'x') << "42";
    // As a file's line at the bound without a TAB reads.
    QTest::newRow("a name as long as a line") << QString(MaxLineBytes, u'x') << "" << QString(room, u'x') << "";
    // Each character is three bytes, and the score 5 takes one byte of the room, so (room − 1) / 3
    // whole characters are kept.
    QTest::newRow("invalid bytes read from a file")
        << QString(30000, replaced) << "5" << QString((room - 1) / 3, replaced) << "5";
    // 16,384 faces of four bytes make 65,536 bytes. 16,383 of them are read back, because the last
    // face is dropped whole rather than cut.
    QTest::newRow("a character is not split") << face.repeated(16384) << "7" << face.repeated(16383) << "7";
    // The name is given up so that the score's digits can fill the room.
    QTest::newRow("a score too long for a line")
        << "Ann" << QString(MaxLineBytes, u'9') << "" << QString(room, u'9');
}

void tst_ScoresFile::tooLongARowKeepsTheStartThatFits()
{
    QFETCH(QString, name);
    QFETCH(QString, score);
    QFETCH(QString, nameRead);
    QFETCH(QString, scoreRead);
    TestSupport::FreshPreferences preferences;
    // Only row 4 is changed, so the other nine default rows show that the long row does not move
    // the lines after it.
    QList<ScoreEntry> rows = DefaultScores();
    rows[4] = {name, score};
    QVERIFY(SaveScoresFile(ScoresFilePath(), rows));

    const LoadedScores loaded = LoadScoresFile(ScoresFilePath());
    // A row cut to fit on saving still reads back as a file that may be written over.
    QVERIFY(loaded.mayOverwrite);
    rows[4] = {nameRead, scoreRead};
    QCOMPARE(loaded.rows, rows);
}

void tst_ScoresFile::unusableFolderGivesTheDefaultRows()
{
    TestSupport::FreshPreferences preferences;
    // The Preferences folder cannot be made: a file stands in its place.
    qputenv("XDG_CONFIG_HOME", preferences.file("plainfile").toLocal8Bit());
    QVERIFY(writeFile(preferences.file("plainfile"), "not a folder"));
    const LoadedScores loaded = LoadScoresFile(ScoresFilePath());
    QCOMPARE(loaded.rows, DefaultScores());
    // Without the folder, loading gives the default rows, and saving reports failure.
    QVERIFY(!SaveScoresFile(ScoresFilePath(), loaded.rows));
}

QTEST_GUILESS_MAIN(tst_ScoresFile)
#include "tst_scoresfile.moc"
