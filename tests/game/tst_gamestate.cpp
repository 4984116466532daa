// The main window's four game states, as each begins: only Playing takes
// typing and runs the timers; Start Game is open, and pressed by Return, in
// Idle and Game Over; Start Turn only between turns; the options are locked
// during a game; the turn number shows once a game has begun; the banner
// tells a turn's or the game's end.
#include "gamestate.h"

#include <QTest>

Q_DECLARE_METATYPE(GameState)

class tst_GameState : public QObject
{
    Q_OBJECT

private slots:
    void controlsAsEachStateBegins_data();
    void controlsAsEachStateBegins();
};

void tst_GameState::controlsAsEachStateBegins_data()
{
    QTest::addColumn<GameState>("state");
    QTest::addColumn<bool>("typing");
    QTest::addColumn<bool>("newGame");
    QTest::addColumn<bool>("newTurn");
    QTest::addColumn<bool>("options");
    QTest::addColumn<bool>("countdown");
    QTest::addColumn<bool>("turnNumber");
    QTest::addColumn<bool>("timers");
    QTest::addColumn<QString>("banner");
    QTest::newRow("Idle") << GameState::Idle << false << true << false << true << false << false << false << "";
    QTest::newRow("Playing") << GameState::Playing << true << false << false << false << true << true << true
                             << "";
    QTest::newRow("BetweenTurns") << GameState::BetweenTurns << false << false << true << false << false << true
                                  << false << "Turn Over";
    QTest::newRow("GameOver") << GameState::GameOver << false << true << false << true << false << true << false
                              << "Game Over";
}

void tst_GameState::controlsAsEachStateBegins()
{
    QFETCH(GameState, state);
    QFETCH(bool, typing);
    QFETCH(bool, newGame);
    QFETCH(bool, newTurn);
    QFETCH(bool, options);
    QFETCH(bool, countdown);
    QFETCH(bool, turnNumber);
    QFETCH(bool, timers);
    QFETCH(QString, banner);
    const StateControls controls = ControlsIn(state);
    QCOMPARE(controls.typing, typing);
    QCOMPARE(controls.newGame, newGame);
    QCOMPARE(controls.newTurn, newTurn);
    QCOMPARE(controls.options, options);
    QCOMPARE(controls.countdown, countdown);
    QCOMPARE(controls.turnNumber, turnNumber);
    QCOMPARE(controls.timers, timers);
    QCOMPARE(QString::fromLatin1(controls.banner), banner);
}

QTEST_APPLESS_MAIN(tst_GameState)
#include "tst_gamestate.moc"
