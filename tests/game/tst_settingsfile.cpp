// The settings file's four lines: exact values choose an option, anything else
// leaves it as it is, and only "True" turns sound on.
#include "settingsfile.h"

#include <QTest>

using SettingsFile::Choices;

// SettingsFile::read turns the file's lines into Choices, and SettingsFile::write turns Choices
// back into lines.
class tst_SettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void writtenLinesReadBack_data();
    void writtenLinesReadBack();
};

void tst_SettingsFile::read_data()
{
    QTest::addColumn<QStringList>("lines");
    // A Choices holds the sound flag followed by the word length, speed and turn length indices.
    // An index of -1 means its line gave no value, so that option is left as it is.
    QTest::addColumn<Choices>("expected");
    QTest::newRow("defaults") << SettingsFile::defaultLines() << Choices{true, 0, 0, 1};
    QTest::newRow("all the other values") << QStringList{"True", "Medium Length", "Medium Speed", "90"}
                                          << Choices{true, 1, 1, 2};
    QTest::newRow("long fast thirty") << QStringList{"False", "Long", "Fast", "30"} << Choices{false, 2, 2, 0};
    QTest::newRow("any other first line is off") << QStringList{"true", "Short", "Slow", "60"}
                                                 << Choices{false, 0, 0, 1};
    // "60 Seconds" is a caption, not the value "60".
    QTest::newRow("captions are not values") << QStringList{"True", "Medium", "Medium", "60 Seconds"}
                                             << Choices{true, -1, -1, -1};
    QTest::newRow("one line") << QStringList{"True"} << Choices{true, -1, -1, -1};
    // An empty list turns sound off and leaves all three options unchosen.
    QTest::newRow("empty file") << QStringList{} << Choices{false, -1, -1, -1};
    // Lines are not trimmed: "True " is not "True", so sound is off, and " Short" matches nothing.
    QTest::newRow("blanks count") << QStringList{"True ", " Short", "Slow", "60"} << Choices{false, -1, 0, 1};
}

void tst_SettingsFile::read()
{
    QFETCH(QStringList, lines);
    QFETCH(Choices, expected);
    QCOMPARE(SettingsFile::read(lines), expected);
}

void tst_SettingsFile::writtenLinesReadBack_data()
{
    QTest::addColumn<Choices>("choices");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("sound on") << Choices{true, 0, 0, 1} << SettingsFile::defaultLines();
    QTest::newRow("sound off") << Choices{false, 1, 2, 2} << QStringList{"False", "Medium Length", "Fast", "90"};
}

void tst_SettingsFile::writtenLinesReadBack()
{
    QFETCH(Choices, choices);
    QFETCH(QStringList, lines);
    QCOMPARE(SettingsFile::write(choices), lines);
    // Reading the written lines must give back the same Choices, so the two functions agree on
    // every value.
    QCOMPARE(SettingsFile::read(lines), choices);
}

QTEST_GUILESS_MAIN(tst_SettingsFile)
#include "tst_settingsfile.moc"
