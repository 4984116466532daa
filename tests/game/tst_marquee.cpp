// The marquee buffer: a step drops one character; an entry hits only as a
// whole word with its space before and after it inside the 94 visible
// characters, whatever the case of its letters, and a hit cuts the space
// before the word and the word. Word draws give only words of the asked
// length, each of them equally often, end when there is none, and follow the
// list when it changes, also in place.
#include "marquee.h"
#include "random.h"
#include "textfunctions.h"
#include "wordrows.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cmath>

class tst_Marquee : public QObject
{
    Q_OBJECT

private slots:
    void blanksFillTheVisiblePart();
    void stepDropsTheFirstCharacter_data();
    void stepDropsTheFirstCharacter();
    void entryHitsOnlyAWholeVisibleWord_data();
    void entryHitsOnlyAWholeVisibleWord();
    void entryTakesEightLettersOrDigits_data();
    void entryTakesEightLettersOrDigits();
    void drawGivesEveryFittingRowAndNoOther_data();
    void drawGivesEveryFittingRowAndNoOther();
    void drawIsUniformAmongTheFittingRows_data();
    void drawIsUniformAmongTheFittingRows();
    void drawEndsWhenNothingFits_data();
    void drawEndsWhenNothingFits();
    void drawFollowsTheListAndTheRange();
    void drawFollowsAListChangedInPlace_data();
    void drawFollowsAListChangedInPlace();
};

// A list of `rows` words where the rows in `fitting` have two or three
// letters and the others one or six.
static QByteArray listWith(qsizetype rows, const QSet<qsizetype> &fitting)
{
    QByteArray lines;
    for (qsizetype row = 0; row < rows; ++row) {
        if (fitting.contains(row))
            lines += row % 2 ? "cat\n" : "ox\n";
        else
            lines += row % 2 ? "a\n" : "zebras\n";
    }
    return lines;
}

void tst_Marquee::blanksFillTheVisiblePart()
{
    QCOMPARE(Marquee::Blanks(), QString(94, u' '));
    QCOMPARE(Marquee::Append(Marquee::Blanks(), QStringLiteral("cat")), QString(94, u' ') + QStringLiteral(" cat"));
    QCOMPARE(Marquee::Visible(QString(100, u'x')).size(), 94);
}

void tst_Marquee::stepDropsTheFirstCharacter_data()
{
    QTest::addColumn<QString>("buffer");
    QTest::addColumn<QString>("after");
    QTest::newRow("words") << " cat dog" << "cat dog";
    QTest::newRow("one character") << "t" << "";
    QTest::newRow("empty buffer stays empty") << "" << "";
}

void tst_Marquee::stepDropsTheFirstCharacter()
{
    QFETCH(QString, buffer);
    QFETCH(QString, after);
    QCOMPARE(Marquee::Step(buffer), after);
}

void tst_Marquee::entryHitsOnlyAWholeVisibleWord_data()
{
    QTest::addColumn<QString>("buffer");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("after"); // the buffer once the hit is cut

    const QString blanks80(80, u' ');
    QTest::newRow("cat: the space before and the word go")
        << blanks80 + " emu cat dog gnu" << "cat" << 85 << blanks80 + " emu dog gnu";
    QTest::newRow("capitals hit lower case")
        << blanks80 + " emu cat dog gnu" << "CAT" << 85 << blanks80 + " emu dog gnu";
    QTest::newRow("scatter and cats are no cat") << "  scatter cats dog" << "cat" << 0 << "";
    QTest::newRow("the same word twice: the left one goes")
        << "  cat emu cat dog" << "cat" << 2 << "  emu cat dog";
    QTest::newRow("at position 1: all after it stays") << " cat dog emu" << "cat" << 1 << " dog emu";
    QTest::newRow("leading space scrolled off") << "cat dog emu" << "cat" << 0 << "";
    QTest::newRow("trailing space is the 94th character")
        << QString(89, u' ') + " cat dog" << "cat" << 90 << QString(89, u' ') + " dog";
    QTest::newRow("trailing space not yet visible") << QString(90, u' ') + " cat dog" << "cat" << 0 << "";
    QTest::newRow("nothing typed is no hit, even among blanks") << QString(94, u' ') + " cat" << "" << 0 << "";
    QTest::newRow("a word beyond the visible part") << QString(94, u' ') + " cat dog" << "cat" << 0 << "";
}

void tst_Marquee::entryHitsOnlyAWholeVisibleWord()
{
    QFETCH(QString, buffer);
    QFETCH(QString, typed);
    QFETCH(int, position);
    QFETCH(QString, after);
    const QString entry = u' ' + typed + u' ';
    QCOMPARE(Marquee::Find(buffer, entry), position);
    if (position > 0) {
        QCOMPARE(Marquee::Cut(buffer, position, Len(entry)), after);
        QCOMPARE(Len(after), Len(buffer) - Len(entry) + 1);
    }
}

void tst_Marquee::entryTakesEightLettersOrDigits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("eight letters and digits") << QStringLiteral("aZ09bY18") << true;
    QTest::newRow("nine") << QStringLiteral("abcdefghi") << false;
    QTest::newRow("blank") << QStringLiteral("ab c") << false;
    QTest::newRow("punctuation") << QStringLiteral("it's") << false;
    QTest::newRow("accented letter") << QStringLiteral("caf\u00e9") << false;
    QTest::newRow("fullwidth digit") << QStringLiteral("a\uff11") << false;
}

void tst_Marquee::entryTakesEightLettersOrDigits()
{
    QFETCH(QString, text);
    QFETCH(bool, taken);
    QCOMPARE(Marquee::IsEntryText(text), taken);
}

void tst_Marquee::drawGivesEveryFittingRowAndNoOther_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QSet<qsizetype>>("fitting"); // the rows of 2 or 3 letters
    QTest::newRow("most rows fit") << QByteArray("a\nbb\nccc\ndddd\neeeee\nff\nggg\n") << QSet<qsizetype>{1, 2, 5, 6};
    // So few fit that the draws until one fits give up, and the draw is made
    // among the fitting rows.
    QByteArray rare;
    for (int row = 0; row < 3000; ++row)
        rare += row == 0 || row == 1234 || row == 2999 ? "ccc\n" : "a\n";
    QTest::newRow("only the first, the last and one between fit") << rare << QSet<qsizetype>{0, 1234, 2999};
}

void tst_Marquee::drawGivesEveryFittingRowAndNoOther()
{
    QFETCH(QByteArray, lines);
    QFETCH(QSet<qsizetype>, fitting);
    const WordRows words = WordRows::fromLines(lines);
    WordDraw draw;
    Random random(1);
    QSet<qsizetype> drawn;
    for (int i = 0; i < 500; ++i)
        drawn.insert(draw.draw(words, 1, 2, 3, random));
    QCOMPARE(drawn, fitting);
}

void tst_Marquee::drawIsUniformAmongTheFittingRows_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QSet<qsizetype>>("fitting"); // the rows of 2 or 3 letters
    // Beyond it the counts of a uniform draw stray once in a thousand runs:
    // the 99.9 % point of chi-square with one degree of freedom fewer than
    // the fitting rows.
    QTest::addColumn<double>("bound");

    // Fitting rows after runs of other rows of different lengths: a draw that
    // went on from a random row to the next fitting one would favour the rows
    // after the longest runs.
    const QSet<qsizetype> dense{0, 6, 7, 9, 13, 14, 15, 20, 26, 29};
    QTest::newRow("a third fit: rows are drawn until one fits") << listWith(30, dense) << dense << 27.88;
    const QSet<qsizetype> sparse{0, 1, 2, 7000, 7001, 19999};
    QTest::newRow("hardly any fit: the draw is made among them") << listWith(20000, sparse) << sparse << 20.52;
}

void tst_Marquee::drawIsUniformAmongTheFittingRows()
{
    QFETCH(QByteArray, lines);
    QFETCH(QSet<qsizetype>, fitting);
    QFETCH(double, bound);
    const WordRows words = WordRows::fromLines(lines);
    WordDraw draw;
    Random random(7);
    constexpr int DrawsPerRow = 2000;
    QHash<qsizetype, int> counts;
    for (qsizetype i = 0; i < DrawsPerRow * fitting.size(); ++i)
        ++counts[draw.draw(words, 1, 2, 3, random)];

    QList<qsizetype> drawn = counts.keys();
    std::sort(drawn.begin(), drawn.end());
    QCOMPARE(QSet<qsizetype>(drawn.begin(), drawn.end()), fitting);
    double chiSquare = 0;
    QStringList seen;
    for (const qsizetype row : drawn) {
        chiSquare += std::pow(counts[row] - DrawsPerRow, 2) / DrawsPerRow;
        seen.append(QStringLiteral("row %1: %2").arg(row).arg(counts[row]));
    }
    QVERIFY2(chiSquare < bound, qPrintable(QStringLiteral("chi-square %1, bound %2, %3 draws a row expected; %4")
                                               .arg(chiSquare)
                                               .arg(bound)
                                               .arg(DrawsPerRow)
                                               .arg(seen.join(QStringLiteral(", ")))));
}

void tst_Marquee::drawEndsWhenNothingFits_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::newRow("empty list") << QByteArray();
    QTest::newRow("no word of the length") << QByteArray("a\nabcdefghi\nabcdefghijk\n");
}

void tst_Marquee::drawEndsWhenNothingFits()
{
    QFETCH(QByteArray, lines);
    WordDraw draw;
    Random random(1);
    QCOMPARE(draw.draw(WordRows::fromLines(lines), 1, 2, 8, random), -1);
}

void tst_Marquee::drawFollowsTheListAndTheRange()
{
    WordRows words = WordRows::fromLines("bb\ncccc\n");
    WordDraw draw;
    Random random(1);
    QCOMPARE(draw.draw(words, 1, 2, 2, random), 0);
    QCOMPARE(draw.draw(words, 1, 4, 4, random), 1);
    // A changed list has a new revision: its rows are looked at afresh.
    words.remove(0);
    QCOMPARE(draw.draw(words, 2, 4, 4, random), 0);
    words.append(QStringLiteral("dddd"));
    words.remove(0);
    QCOMPARE(draw.draw(words, 3, 2, 2, random), -1);
    // After a draw that found none: a new range, or a list changed to hold
    // a fitting word, is looked at afresh.
    QCOMPARE(draw.draw(words, 3, 4, 4, random), 0);
    QCOMPARE(draw.draw(words, 3, 2, 2, random), -1);
    words.append(QStringLiteral("ee"));
    QCOMPARE(draw.draw(words, 4, 2, 2, random), 1);
}

void tst_Marquee::drawFollowsAListChangedInPlace_data()
{
    QTest::addColumn<QByteArray>("after"); // as many rows as before
    QTest::addColumn<QSet<qsizetype>>("fitting"); // the rows of 2 or 3 letters after; -1 for none

    QTest::newRow("the fitting rows move") << listWith(20000, {19997, 19998, 19999})
                                           << QSet<qsizetype>{19997, 19998, 19999};
    QTest::newRow("none fits any more") << listWith(20000, {}) << QSet<qsizetype>{-1};
    QSet<qsizetype> many;
    for (qsizetype row = 50; row < 20000; row += 1000)
        many.insert(row);
    QTest::newRow("more rows fit, elsewhere") << listWith(20000, many) << many;
}

void tst_Marquee::drawFollowsAListChangedInPlace()
{
    QFETCH(QByteArray, after);
    QFETCH(QSet<qsizetype>, fitting);
    // So few fit that the fitting rows are soon looked for once and kept.
    WordRows words = WordRows::fromLines(listWith(20000, {0, 1234, 19999}));
    WordDraw draw;
    Random random(3);
    for (int i = 0; i < 20; ++i)
        QVERIFY(draw.draw(words, 1, 2, 3, random) >= 0);

    words = WordRows::fromLines(after);
    QCOMPARE(words.size(), 20000);
    QSet<qsizetype> drawn;
    for (int i = 0; i < 1000; ++i)
        drawn.insert(draw.draw(words, 2, 2, 3, random));
    QCOMPARE(drawn, fitting);
}

QTEST_GUILESS_MAIN(tst_Marquee)
#include "tst_marquee.moc"
