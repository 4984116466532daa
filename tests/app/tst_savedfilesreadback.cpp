// No save writes a file that its own reader would refuse or read otherwise:
// whatever the settings, scores or word list hold, the file a save leaves
// reads back through that file's reader as what was saved, or, when the save
// is refused, as the file was before, with the reason told.
#include "dictionaryfile.h"
#include "files.h"
#include "scoresfile.h"
#include "settingsfile.h"
#include "testsupport.h"
#include "wordrows.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One data file of the game: how it is saved and how it is read back.
struct DataFile
{
    QString name;
    // The lines as they are kept, saved; false when refused.
    std::function<bool(const QString &path, const QStringList &lines, QString *whyNot)> save;
    // What the reader takes from the file; false when it refuses it.
    std::function<bool(const QString &path, QStringList *lines)> read;
};

DataFile dataFile(const QString &kind)
{
    if (kind == u"settings") {
        return {QString::fromLatin1(SettingsFile::FileName),
                [](const QString &path, const QStringList &lines, QString *whyNot) {
                    return WriteTextLines(path, lines, whyNot);
                },
                [](const QString &path, QStringList *lines) {
                    return ReadTextLines(path, lines, SettingsFile::LineCount);
                }};
    }
    if (kind == u"scores") {
        return {QStringLiteral("glyphtrainscores.txt"),
                [](const QString &path, const QStringList &lines, QString *whyNot) {
                    return SaveScoresFile(path, ScoresFromLines(lines), whyNot);
                },
                [](const QString &path, QStringList *lines) {
                    const LoadedScores loaded = LoadScoresFile(path);
                    *lines = ScoreFileLines(loaded.rows);
                    return loaded.mayOverwrite;
                }};
    }
    return {QStringLiteral("glyphtraindictionary.txt"),
            [](const QString &path, const QStringList &lines, QString *whyNot) {
                WordRows words;
                for (const QString &line : lines)
                    words.append(line);
                return WriteDictionary(path, words, whyNot);
            },
            [](const QString &path, QStringList *lines) {
                WordRows words;
                const bool read = ReadDictionary(path, &words) == DictionaryRead::Read;
                lines->clear();
                for (qsizetype row = 0; row < words.size(); ++row)
                    lines->append(words.word(row));
                return read;
            }};
}

} // namespace

class tst_SavedFilesReadBack : public QObject
{
    Q_OBJECT

private slots:
    void saveReadsBackOrKeepsTheFile_data();
    void saveReadsBackOrKeepsTheFile();
};

void tst_SavedFilesReadBack::saveReadsBackOrKeepsTheFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("saved");

    const auto scoreLines = [](const QString &first) {
        return QStringList{first} + QStringList(9, QStringLiteral(" \t0"));
    };
    // The longest line the readers take, in characters of two and three bytes.
    const QString twoBytes(MaxLineBytes / 2, u'\u0436');
    const QString threeBytes(MaxLineBytes / 3, u'\u5b57');

    QTest::newRow("settings as the game writes them") << "settings" << SettingsFile::defaultLines() << true;
    QTest::newRow("settings: a line at the bound")
        << "settings" << QStringList{"True", QString(MaxLineBytes, u'x')} << true;
    QTest::newRow("settings: a line past the bound")
        << "settings" << QStringList{"True", QString(MaxLineBytes + 1, u'x')} << false;
    QTest::newRow("settings: a line break in a line") << "settings" << QStringList{"True\nShort"} << false;

    QTest::newRow("scores: a name at the bound in a 2-byte script")
        << "scores" << scoreLines(twoBytes.chopped(1) + u'\t') << true;
    // A row too long for a line keeps the start that fits.
    QTest::newRow("scores: a name past the bound in a 2-byte script, cut")
        << "scores" << scoreLines(twoBytes + QStringLiteral("\t70")) << true;
    QTest::newRow("scores: a name past the bound in a 3-byte script, cut")
        << "scores" << scoreLines(threeBytes + QStringLiteral("\t70")) << true;
    // Bytes that are no UTF-8 are read as U+FFFD, three bytes each.
    QTest::newRow("scores: bytes that grow as they are written back, cut")
        << "scores" << scoreLines(QString::fromUtf8(QByteArray(30000, '\xff')) + QStringLiteral("\t5")) << true;

    QTest::newRow("word list: ordinary words") << "words" << QStringList{"cat", u"café"_qs, "Z9"} << true;
    QTest::newRow("word list: a word at the bound") << "words" << QStringList{"cat", threeBytes, "dog"} << true;
    QTest::newRow("word list: a word past the bound")
        << "words" << QStringList{"cat", threeBytes + QStringLiteral("xx"), "dog"} << false;
    // WordRows keeps a word up to its first line end: "\ndog" is an empty one.
    QTest::newRow("word list: an empty word would end the list")
        << "words" << QStringList{"cat", "\ndog", "emu"} << false;
}

void tst_SavedFilesReadBack::saveReadsBackOrKeepsTheFile()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, lines);
    QFETCH(bool, saved);
    const DataFile file = dataFile(kind);
    QTemporaryDir folder;
    const QString path = folder.filePath(file.name);
    QVERIFY(file.save(path, {QStringLiteral("True"), QStringLiteral("Ann\t90")}, nullptr));
    const QByteArray before = contentsOf(path);
    QStringList beforeLines;
    QVERIFY(file.read(path, &beforeLines));

    QString whyNot;
    const bool wasSaved = file.save(path, lines, &whyNot);

    QStringList readBack;
    QVERIFY2(file.read(path, &readBack), "the reader refuses the file that the save left");
    if (wasSaved) {
        QVERIFY(whyNot.isEmpty());
        QCOMPARE(readBack, kind == u"scores" ? ScoreFileLines(ScoresFromLines(lines)) : lines);
    } else {
        QVERIFY(!whyNot.isEmpty());
        QCOMPARE(contentsOf(path), before);
        QCOMPARE(readBack, beforeLines);
    }
    QCOMPARE(wasSaved, saved);
    // Nothing is left beside the file.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{file.name});
}

QTEST_GUILESS_MAIN(tst_SavedFilesReadBack)
#include "tst_savedfilesreadback.moc"
