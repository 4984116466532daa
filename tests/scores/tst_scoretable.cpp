// The high-score table sorts best first by Val of the scores, an equal score
// staying below the older ones, and a total earns a place only when it is
// strictly above the tenth score. A player's name is up to ten ASCII letters
// or digits.
#include "scoretable.h"

#include <QTest>

// Tests the table rules on their own. SortScores reorders a list of ScoreEntry in place, and
// TotalQualifies compares a total with the tenth score's text. PlayerName cleans a typed name, and
// IsPlayerName checks one. Rows are written as short strings and turned into entries by table(),
// and each case is one data row.
class tst_ScoreTable : public QObject
{
    Q_OBJECT

private slots:
    void sortPlacesTheNewEntry_data();
    void sortPlacesTheNewEntry();
    void totalQualifies_data();
    void totalQualifies();
    void playerName_data();
    void playerName();
};

// Rows written as "name:score".
static QList<ScoreEntry> table(const QStringList &rows)
{
    QList<ScoreEntry> entries;
    for (const QString &row : rows)
        entries.append({row.section(u':', 0, 0), row.section(u':', 1)});
    return entries;
}

void tst_ScoreTable::sortPlacesTheNewEntry_data()
{
    QTest::addColumn<QStringList>("rows");   // rows 0 to 9, then the new entry as row 10
    QTest::addColumn<QStringList>("sorted"); // rows 0 to 10 after the sort

    const QStringList falling{"A:100", "B:90", "C:80", "D:70", "E:60", "F:50", "G:40", "H:30", "I:20", "J:10"};
    QTest::newRow("new top score rises to row 0, row 9 drops to row 10")
        << (falling + QStringList{"New:500"})
        << QStringList{"New:500", "A:100", "B:90", "C:80", "D:70", "E:60", "F:50", "G:40", "H:30", "I:20", "J:10"};
    // New:50 is row 10, the newest, so it lands below B, C and D, the older 50s.
    QTest::newRow("a score equal to others goes below all of them")
        << QStringList{"A:90", "B:50", "C:50", "D:50", "E:40", "F:30", "G:20", "H:10", "I:5", "J:1", "New:50"}
        << QStringList{"A:90", "B:50", "C:50", "D:50", "New:50", "E:40", "F:30", "G:20", "H:10", "I:5", "J:1"};
    QTest::newRow("a table in rising order is fully sorted")
        << QStringList{"J:10", "I:20", "H:30", "G:40", "F:50", "E:60", "D:70", "C:80", "B:90", "A:100", "New:55"}
        << QStringList{"A:100", "B:90", "C:80", "D:70", "E:60", "New:55", "F:50", "G:40", "H:30", "I:20", "J:10"};
    // New:10 equals J's 10 and stays below it, so J is still the tenth row.
    QTest::newRow("a total equal to the tenth stays row 10")
        << (falling + QStringList{"New:10"}) << (falling + QStringList{"New:10"});
    // Val reads the leading number: 1e3 is 1000, 12abc is 12, empty is 0, and -5 is below every 0.
    // B counts as 0 and stays above the other zeros because it came first.
    QTest::newRow("scores that are no plain number compare by Val")
        << QStringList{"A:12abc", "B:", "C:-5", "D:1e3", "E:0", "F:0", "G:0", "H:0", "I:0", "J:0", "New:7"}
        << QStringList{"D:1e3", "A:12abc", "New:7", "B:", "E:0", "F:0", "G:0", "H:0", "I:0", "J:0", "C:-5"};
}

void tst_ScoreTable::sortPlacesTheNewEntry()
{
    QFETCH(QStringList, rows);
    QFETCH(QStringList, sorted);
    QList<ScoreEntry> entries = table(rows);
    SortScores(entries);
    QCOMPARE(entries, table(sorted));
}

void tst_ScoreTable::totalQualifies_data()
{
    QTest::addColumn<QString>("tenthScore");
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("qualifies");
    QTest::newRow("above the tenth") << "50" << 51 << true;
    QTest::newRow("equal to the tenth") << "50" << 50 << false;
    QTest::newRow("below the tenth") << "50" << 49 << false;
    QTest::newRow("fresh table, any points") << "0" << 1 << true;
    QTest::newRow("fresh table, no points") << "0" << 0 << false;
    // An empty tenth score reads as 0, like a fresh table.
    QTest::newRow("empty tenth score counts as 0") << "" << 1 << true;
    QTest::newRow("empty tenth score, no points") << "" << 0 << false;
    // 12abc counts as 12, so a total of 12 is equal to it, not above it.
    QTest::newRow("no plain number: its leading digits") << "12abc" << 12 << false;
}

void tst_ScoreTable::totalQualifies()
{
    QFETCH(QString, tenthScore);
    QFETCH(int, total);
    QFETCH(bool, qualifies);
    QCOMPARE(TotalQualifies(tenthScore, total), qualifies);
}

void tst_ScoreTable::playerName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::newRow("letters and digits") << "Ann99" << "Ann99";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("ten") << "abcdefghij" << "abcdefghij";
    QTest::newRow("eleven: the first ten") << "abcdefghijk" << "abcdefghij";
    QTest::newRow("blanks and marks dropped") << "J. O'Brien" << "JOBrien";
    // The single blank of a fresh table cleans to an empty name.
    QTest::newRow("the default name, one blank") << " " << "";
    QTest::newRow("TAB, CR and LF dropped") << "A\tB\r\nC" << "ABC";
    // ë is not an ASCII letter, so only Zo is kept.
    QTest::newRow("accented letter") << u"Zoë"_qs << "Zo";
    QTest::newRow("full-width digit") << u"\uff11"_qs << "";
    QTest::newRow("CJK") << u"\u5b57\u5b57"_qs << "";
    // Dropped characters do not use up the ten: Kim after 40,000 CJK characters is still kept.
    QTest::newRow("ten kept past many others") << QString(40000, u'\u5b57') + "Kim" << "Kim";
}

void tst_ScoreTable::playerName()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QCOMPARE(PlayerName(text), name);
    // A text is a player name exactly when cleaning leaves it unchanged, and any cleaned name
    // passes.
    QCOMPARE(IsPlayerName(text), text == name);
    QVERIFY(IsPlayerName(name));
}

QTEST_GUILESS_MAIN(tst_ScoreTable)
#include "tst_scoretable.moc"
