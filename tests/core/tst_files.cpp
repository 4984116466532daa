// The player's files are read with any line ends and saved whole: a save that
// fails leaves the old file as it was, never a missing or half-written one.
#include "files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

class tst_Files : public QObject
{
    Q_OBJECT

private slots:
    void readsAnyLineEnds_data();
    void readsAnyLineEnds();
    void missingFileReadsNothing();
    void saveMakesTheFolder();
    void failedSaveKeepsTheOldFile();
};

void tst_Files::readsAnyLineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("LF") << QByteArray("aa\nab\n") << QStringList{"aa", "ab"};
    QTest::newRow("CRLF") << QByteArray("aa\r\nab\r\n") << QStringList{"aa", "ab"};
    QTest::newRow("CR") << QByteArray("aa\rab\r") << QStringList{"aa", "ab"};
    QTest::newRow("no last line end") << QByteArray("aa\nab") << QStringList{"aa", "ab"};
    QTest::newRow("empty lines kept") << QByteArray("aa\n\nab\n") << QStringList{"aa", "", "ab"};
    QTest::newRow("utf-8") << QByteArray("caf\xc3\xa9\n") << QStringList{QStringLiteral(u"café")};
    QTest::newRow("empty") << QByteArray() << QStringList{};
}

void tst_Files::readsAnyLineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("f.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    QStringList read;
    QVERIFY(ReadTextLines(file.fileName(), &read));
    QCOMPARE(read, lines);
    QCOMPARE(LineAt(read, lines.size()), QString());
}

void tst_Files::missingFileReadsNothing()
{
    QTemporaryDir folder;
    QStringList read{QStringLiteral("stale")};
    QVERIFY(!ReadTextLines(folder.filePath(QStringLiteral("missing.txt")), &read));
    QVERIFY(read.isEmpty());
}

void tst_Files::saveMakesTheFolder()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("config/glyphtrain.plist"));
    QVERIFY(WriteTextLines(path, {QStringLiteral("True"), QStringLiteral("Short")}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("True\nShort\n"));
}

void tst_Files::failedSaveKeepsTheOldFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("glyphtrainscores.txt"));
    QVERIFY(WriteTextLines(path, {QStringLiteral("Ann\t120")}));

    // The disk fills up in the middle of the save: no file may grow past 64
    // bytes while the new text needs far more. Saving by deleting the old file
    // and writing a new one would leave a cut-off file here.
    struct rlimit before;
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
    struct rlimit full = before;
    full.rlim_cur = 64;
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &full), 0);
    const bool saved = WriteTextLines(path, QStringList(50, QStringLiteral("Bob\t5")));
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!saved);
    QStringList lines;
    QVERIFY(ReadTextLines(path, &lines));
    QCOMPARE(lines, QStringList{"Ann\t120"});
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"glyphtrainscores.txt"});
}

QTEST_GUILESS_MAIN(tst_Files)
#include "tst_files.moc"
