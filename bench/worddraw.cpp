// How long drawing a word takes on the default word set, for each of the three
// word-length choices: the draw alone, and the main window's whole GetAWord
// (finding the word list, drawing, appending to the marquee buffer).
#include "maintenance.h"
#include "marquee.h"
#include "module1.h"
#include "startup.h"
#include "textfunctions.h"
#include "window1.h"

#include <QTemporaryDir>
#include <QTest>

class bench_WordDraw : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void draw_data();
    void draw();
    void getAWord_data() { draw_data(); }
    void getAWord();

private:
    QTemporaryDir preferences;
};

void bench_WordDraw::initTestCase()
{
    qputenv("XDG_CONFIG_HOME", preferences.path().toLocal8Bit());
    Module1::R = std::make_unique<Random>();
    QCOMPARE(Maintenance::instance()->words().size(), 80343);
}

void bench_WordDraw::cleanupTestCase()
{
    ShutDown();
}

void bench_WordDraw::draw_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::newRow("short, 2 to 4 letters") << 2 << 4;
    QTest::newRow("medium, 4 to 6 letters") << 4 << 6;
    QTest::newRow("long, 6 to 8 letters") << 6 << 8;
}

// Each iteration is 1000 draws: its time in ms is the time of one draw in µs.
void bench_WordDraw::draw()
{
    QFETCH(int, low);
    QFETCH(int, high);
    const WordRows &words = Maintenance::instance()->words();
    const quint64 revision = Maintenance::instance()->wordsRevision();
    WordDraw wordDraw;
    Random random;
    qsizetype drawn = wordDraw.draw(words, revision, low, high, random);
    QBENCHMARK {
        for (int i = 0; i < 1000; ++i)
            drawn = wordDraw.draw(words, revision, low, high, random);
    }
    QVERIFY(drawn >= 0);
}

void bench_WordDraw::getAWord()
{
    QFETCH(int, low);
    QFETCH(int, high);
    Window1 *window = Window1::instance();
    Module1::Low = low;
    Module1::High = high;
    window->GetAWord();
    QBENCHMARK {
        Module1::FullString = Marquee::Blanks();
        for (int i = 0; i < 1000; ++i)
            window->GetAWord();
    }
    QVERIFY(Len(Module1::FullString) > 1000 * low);
}

QTEST_MAIN(bench_WordDraw)
#include "worddraw.moc"
