// The main window's four game states, as each begins: only Playing takes
// typing and runs the timers; Start Game is open in Idle and Game Over, Start
// Turn only between turns, and each is offered to the keyboard there, at the
// end of a turn or a game once the keys have rested; the options are locked
// during a game; the turn number shows once a game has begun; the banner
// tells a turn's or the game's end.
#include "gamestate.h"

#include <QTest>

Q_DECLARE_METATYPE(GameState)
Q_DECLARE_METATYPE(Offer)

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
    QTest::addColumn<Offer>("offer");
    QTest::addColumn<bool>("offerOnceKeysRest");
    QTest::newRow("Idle") << GameState::Idle << false << true << false << true << false << false << false << ""
                          << Offer::StartGame << false;
    QTest::newRow("Playing") << GameState::Playing << true << false << false << false << true << true << true << ""
                             << Offer::Nothing << false;
    QTest::newRow("BetweenTurns") << GameState::BetweenTurns << false << false << true << false << false << true
                                  << false << "Turn Over" << Offer::StartTurn << true;
    QTest::newRow("GameOver") << GameState::GameOver << false << true << false << true << false << true << false
                              << "Game Over" << Offer::StartGame << true;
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
    QFETCH(Offer, offer);
    QFETCH(bool, offerOnceKeysRest);
    const StateControls controls = ControlsIn(state);
    QCOMPARE(controls.typing, typing);
    QCOMPARE(controls.newGame, newGame);
    QCOMPARE(controls.newTurn, newTurn);
    QCOMPARE(controls.options, options);
    QCOMPARE(controls.countdown, countdown);
    QCOMPARE(controls.turnNumber, turnNumber);
    QCOMPARE(controls.timers, timers);
    QCOMPARE(QString::fromLatin1(controls.banner), banner);
    QCOMPARE(controls.offer, offer);
    QCOMPARE(controls.offerOnceKeysRest, offerOnceKeysRest);
}

QTEST_APPLESS_MAIN(tst_GameState)
#include "tst_gamestate.moc"
