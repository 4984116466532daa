// The player's files are read with any line ends and saved whole: a save that
// fails leaves the old file as it was, never a missing or half-written one.
#include "files.h"
#include "rulesupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// QTest runs each private slot as one test. A slot with a _data twin runs once per row that the
// twin adds, and its QFETCH calls read that row's columns.
class tst_Files : public QObject
{
    Q_OBJECT

private slots:
    void readsAnyLineEnds_data();
    void readsAnyLineEnds();
    void missingFileReadsNothing();
    void readsOnlyTheLinesAsked();
    void oddFilesReadAsUnreadable_data();
    void oddFilesReadAsUnreadable();
    void saveReplacesOnlyRegularFiles_data();
    void saveReplacesOnlyRegularFiles();
    void saveMakesTheFolder();
    void saveRefusesTextThatReadsBackOtherwise_data();
    void saveRefusesTextThatReadsBackOtherwise();
    void failedSaveKeepsTheOldFile();
    void saveKeepsThePermissions();
    void killedSaveLeavesWhatIsCleared();
    void clearingTakesOnlyUnfinishedSaves();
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
    // The file is read in blocks of 64 KiB: a line end may fall across two.
    const QByteArray fill(64 * 1024 - 2, 'a');
    // The fill is 65534 bytes, so "b" is byte 65535 and its CR is the last byte of the first
    // block, while the LF opens the next block. The two must still count as one line end.
    QTest::newRow("CRLF across two blocks") << fill + "b\r\nc\n" << QStringList{fill + "b", "c"};
    // The CR ends its block, so the reader can't yet see whether an LF follows. "c" must still
    // start a new line.
    QTest::newRow("CR last in a block") << fill + "b\rc" << QStringList{fill + "b", "c"};
    // Two CRs split by a block edge are two line ends, not one CR LF, so an empty line lies
    // between them.
    QTest::newRow("CR last in a block, then an empty line") << fill + "b\r\rc" << QStringList{fill + "b", "", "c"};
    // A line of exactly MaxLineBytes bytes, ended by CR LF, is still read whole.
    QTest::newRow("the longest line allowed")
        << QByteArray(MaxLineBytes, 'l') + "\r\nb" << QStringList{QString(MaxLineBytes, u'l'), "b"};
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
    // Asking for the line one past the last gives an empty string rather than failing.
    QCOMPARE(LineAt(read, lines.size()), QString());
}

void tst_Files::missingFileReadsNothing()
{
    QTemporaryDir folder;
    // The list starts with a line in it, so the check below proves that a failed read empties the
    // list rather than leaving what was there.
    QStringList read{QStringLiteral("stale")};
    QVERIFY(!ReadTextLines(folder.filePath(QStringLiteral("missing.txt")), &read));
    QVERIFY(read.isEmpty());
}

void tst_Files::readsOnlyTheLinesAsked()
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("f.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Four short lines come first, then a line twice MaxLineBytes long with no line end. The zeros
    // added below carry that same line on.
    file.write("1\n2\n3\n4\n" + QByteArray(MaxLineBytes * 2, 'x'));
    // And 200 MB of zeros that are never read.
    QVERIFY(file.resize(file.size() + 200 * 1024 * 1024));
    file.close();

    QStringList read;
    // With a limit of 4 only the first four lines are read, so the overlong fifth line doesn't
    // make the read fail.
    QVERIFY(ReadTextLines(file.fileName(), &read, 4));
    QCOMPARE(read, (QStringList{"1", "2", "3", "4"}));
    // Asking for a fifth line reaches the overlong one, so the whole read fails. The list is
    // emptied, not left holding the four lines from before.
    QVERIFY(!ReadTextLines(file.fileName(), &read, 5));
    QVERIFY(read.isEmpty());
}

void tst_Files::oddFilesReadAsUnreadable_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"folder", "pipe", "link to /dev/zero", "200 MB file", "overlong line"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void tst_Files::oddFilesReadAsUnreadable()
{
    QFETCH(QString, kind);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("glyphtrain.plist"));
    // makeUnreadableFile puts the named kind of entry at path. Each row then checks that reading
    // it fails and empties the list.
    QVERIFY(TestSupport::makeUnreadableFile(kind, path));
    QStringList read{QStringLiteral("stale")};
    QVERIFY(!ReadTextLines(path, &read));
    QVERIFY(read.isEmpty());

    // When the read fails, LoadTextLines hands back the given default lines, and mayOverwrite
    // comes back false for every kind here.
    const LoadedLines loaded = LoadTextLines(path, 4, {QStringLiteral("True")});
    QCOMPARE(loaded.lines, QStringList{"True"});
    QVERIFY(!loaded.mayOverwrite);
}

// No device here: a save that went through a link to one would try to put a
// file in its place.
void tst_Files::saveReplacesOnlyRegularFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("saved");
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("pipe") << "pipe" << false;
    QTest::newRow("link to a file: the file is saved") << "link to a file" << true;
}

void tst_Files::saveReplacesOnlyRegularFiles()
{
    QFETCH(QString, kind);
    QFETCH(bool, saved);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("glyphtrain.plist"));
    const QString target = folder.filePath(QStringLiteral("target.txt"));
    if (kind == u"link to a file")
        QVERIFY(WriteTextLines(target, {QStringLiteral("old")}) && QFile::link(target, path));
    else
        QVERIFY(TestSupport::makeUnreadableFile(kind, path));
    // The kind of entry is noted before saving. The checks below then show that the save left a
    // folder a folder, a pipe a pipe and a link a link.
    const QFileInfo before(path);

    // For the link row the save must succeed and change the target's text while the link itself
    // stays. The folder and pipe must be refused.
    QCOMPARE(WriteTextLines(path, {QStringLiteral("new")}), saved);
    const QFileInfo after(path);
    QCOMPARE(after.isDir(), before.isDir());
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.isFile(), before.isFile());
    if (saved) {
        QStringList read;
        QVERIFY(ReadTextLines(target, &read));
        QCOMPARE(read, QStringList{"new"});
    }
}

void tst_Files::saveMakesTheFolder()
{
    QTemporaryDir folder;
    // The config folder doesn't exist yet, so the save must create it.
    const QString path = folder.filePath(QStringLiteral("config/glyphtrain.plist"));
    QVERIFY(WriteTextLines(path, {QStringLiteral("True"), QStringLiteral("Short")}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Lines are written with LF ends, with one after the last line too.
    QCOMPARE(file.readAll(), QByteArray("True\nShort\n"));
}

// Text that would read back as other lines is not written: the old file stays
// and the reason is told.
void tst_Files::saveRefusesTextThatReadsBackOtherwise_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("whyNot");
    const QString lineBreak = QStringLiteral("A line would hold a line break and read back as two.");
    const QString tooLong =
        QStringLiteral("A line would be longer than the game reads (64 KiB), and the whole file would be unreadable.");
    // A lone CR inside a line is refused, since the reader would split the line there.
    QTest::newRow("CR inside a line") << QByteArray("True\rShort\n") << lineBreak;
    // CR LF in the text is refused as a line break as well, so only LF gets through as a line end.
    QTest::newRow("CR LF") << QByteArray("True\r\nShort\n") << lineBreak;
    // An empty whyNot marks a row that must be saved.
    QTest::newRow("a line at the bound: saved") << "True\n" + QByteArray(MaxLineBytes, 'x') + '\n' << QString();
    QTest::newRow("a line past the bound") << "True\n" + QByteArray(MaxLineBytes + 1, 'x') + '\n' << tooLong;
}

void tst_Files::saveRefusesTextThatReadsBackOtherwise()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, whyNot);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("glyphtrain.plist"));
    QVERIFY(WriteTextLines(path, {QStringLiteral("old")}));

    QString why;
    // WriteTextFile takes raw bytes. When it refuses, it returns false and puts the reason in why;
    // on success why stays empty.
    QCOMPARE(WriteTextFile(path, text, &why), whyNot.isEmpty());
    QCOMPARE(why, whyNot);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A refused save leaves the old bytes untouched, and an accepted one stores the text exactly
    // as given.
    QCOMPARE(file.readAll(), whyNot.isEmpty() ? text : QByteArray("old\n"));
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
    // RLIMIT_FSIZE caps the size that any file this process writes may reach. The current limits
    // are kept so they can be put back.
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
    struct rlimit full = before;
    full.rlim_cur = 64;
    // With SIGXFSZ ignored, a write past the cap fails with an error instead of killing the test
    // process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &full), 0);
    // Fifty lines of "Bob\t5\n" make 300 bytes, well past the 64-byte cap.
    const bool saved = WriteTextLines(path, QStringList(50, QStringLiteral("Bob\t5")));
    ::setrlimit(RLIMIT_FSIZE, &before);
    // Both are put back before the checks below. A failing check returns at once and would leave
    // the cap and the ignored signal in place for every later test.
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!saved);
    QStringList lines;
    QVERIFY(ReadTextLines(path, &lines));
    QCOMPARE(lines, QStringList{"Ann\t120"});
    // Only the one file remains, so the failed save also took away any new text it had begun
    // beside the old file.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"glyphtrainscores.txt"});
}

void tst_Files::saveKeepsThePermissions()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("glyphtrainscores.txt"));
    QVERIFY(WriteTextLines(path, {QStringLiteral("Ann\t120")}));
    const QByteArray name = QFile::encodeName(path);
    // A mode set by hand before the save must still hold after it.
    QCOMPARE(::chmod(name.constData(), 0640), 0);
    QVERIFY(WriteTextLines(path, {QStringLiteral("Bob\t5")}));
    struct stat info{};
    QCOMPARE(::stat(name.constData(), &info), 0);
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
    // file-type bits.
    QCOMPARE(info.st_mode & 07777, mode_t(0640));
}

// A save killed before it replaced the file (here by the signal a file that
// passes the size limit brings) leaves the file as it was, and at most its own
// new text beside it (where files cannot be written unnamed), which is
// cleared.
void tst_Files::killedSaveLeavesWhatIsCleared()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("glyphtrainscores.txt"));
    QVERIFY(WriteTextLines(path, {QStringLiteral("Ann\t120")}));
    // The save runs in a child process, so the signal can kill it without ending the test.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // The child's writes are capped at 100 bytes, below the 300 bytes the new lines need.
        struct rlimit small{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &small);
        // The default action of SIGXFSZ ends the process, which here plays the part of a save cut
        // off midway. _exit is reached only if the save finished, and the status check then fails.
        std::signal(SIGXFSZ, SIG_DFL);
        WriteTextLines(path, QStringList(50, QStringLiteral("Bob\t5")));
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // The child must have ended by SIGXFSZ. An ordinary exit means the save never passed the cap.
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
    // This allows the old file plus at most one leftover from the cut-off save.
    QVERIFY(QDir(folder.path()).entryList(QDir::Files).size() <= 2);

    // Clearing is given the saved file's path, not the folder. It must leave only that file, still
    // holding its old text.
    RemoveUnfinishedSaves(path);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"glyphtrainscores.txt"});
    QStringList lines;
    QVERIFY(ReadTextLines(path, &lines));
    QCOMPARE(lines, QStringList{"Ann\t120"});
}

// Only what a save of that very file leaves goes; a player's own copies, the
// other files' leftovers, links and folders stay.
void tst_Files::clearingTakesOnlyUnfinishedSaves()
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    const QString path = dir.filePath(QStringLiteral("glyphtrainscores.txt"));
    // These names come close to a leftover of this file's saves but must stay: another suffix, a
    // seventh character, a dash in the tail, no dash after "saving", another file's leftover, and
    // a name that only ends with this file's name.
    const QStringList kept{"glyphtrainscores.txt",
                           "glyphtrainscores.txt.backup",
                           "glyphtrainscores.txt.saving-Ab3dE9x",
                           "glyphtrainscores.txt.saving-Ab3-E9",
                           "glyphtrainscores.txt.savingAb3dE9",
                           "glyphtrain.plist.saving-Ab3dE9",
                           "old-glyphtrainscores.txt.saving-Ab3dE9"};
    for (const QString &name : kept)
        QVERIFY(WriteTextLines(dir.filePath(name), {name}));
    // These two are the only entries that clearing should take.
    QVERIFY(WriteTextLines(dir.filePath(QStringLiteral("glyphtrainscores.txt.saving-Zz9aB0")), {QStringLiteral("x")}));
    QVERIFY(WriteTextLines(dir.filePath(QStringLiteral("glyphtrainscores.txt.saving-q1W2e3")), {QStringLiteral("x")}));
    // A folder and a link with matching names are kept, so clearing goes by what the entry is, not
    // just its name.
    QVERIFY(dir.mkdir(QStringLiteral("glyphtrainscores.txt.saving-Folder")));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("glyphtrain.plist.saving-Ab3dE9")),
                        dir.filePath(QStringLiteral("glyphtrainscores.txt.saving-LinkIt"))));

    RemoveUnfinishedSaves(path);

    QStringList left = kept;
    left << "glyphtrainscores.txt.saving-Folder" << "glyphtrainscores.txt.saving-LinkIt";
    left.sort();
    // The listing takes in folders, links and system entries as well as files, so a wrongly
    // removed folder or link shows up here.
    QCOMPARE(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name), left);
}

QTEST_GUILESS_MAIN(tst_Files)
#include "tst_files.moc"
