// A game of five timed turns: every control's state in Idle, Playing,
// BetweenTurns and GameOver after each transition; the countdown; the end of a
// game and its high-score test; End Game at any time; the options read at each
// reset and locked during a game; the sounds, each at its moment and only with
// sound on.
#include "congratulations.h"
#include "files.h"
#include "gamescores.h"
#include "module1.h"
#include "testsupport.h"
#include "textfunctions.h"
#include "window1.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

Q_DECLARE_METATYPE(GameState)

class tst_GameFlow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void controlsInEachState_data();
    void controlsInEachState();
    void wholeGameOfFiveTurns();
    void endGameInTheMiddleOfATurn();
    void newGameWhileTheNameEntryWaits();
    void optionsTakeEffectAtStartAndAreLocked();
    void endOfGameQualifies_data();
    void endOfGameQualifies();
    void soundOffDuringATurnSilencesTheRest();
    void turnRunsOnRealTimers();
    void entryFieldKeepsTheFocusDuringATurn();
    void keysInEachState_data();
    void keysInEachState();
    void optionValues_data();
    void optionValues();

private:
    Window1 *openWindow();
    void finishTurn();
    void scoreAHit();
    void checkState(GameState state, int turn);
    void showScoresElsewhere();
    void writeTenthScore(const QString &score);

    Window1 *w = nullptr;
    std::unique_ptr<TestSupport::FreshPreferences> preferences;
    std::unique_ptr<TestSupport::RecordingSoundLoader> sounds;
};

void tst_GameFlow::init()
{
    preferences = std::make_unique<TestSupport::FreshPreferences>();
    WriteTextLines(preferences->file(QStringLiteral("glyphtraindictionary.txt")), {QStringLiteral("cat")});
    sounds = std::make_unique<TestSupport::RecordingSoundLoader>();
    Module1::R = std::make_unique<Random>(5);
    Module1::SoundFlag = true;
}

void tst_GameFlow::cleanup()
{
    TestSupport::resetProgram();
    w = nullptr;
    sounds.reset();
    preferences.reset();
}

Window1 *tst_GameFlow::openWindow()
{
    w = Window1::instance();
    w->Show();
    if (!QTest::qWaitForWindowActive(w))
        return nullptr;
    return w;
}

// The turn's remaining ticks of the countdown, as the timer would give them.
void tst_GameFlow::finishTurn()
{
    while (w->TurnTimer->isActive())
        w->TurnTimer_Action();
}

// Steps the marquee until the first word ("cat") stands whole, then enters it.
void tst_GameFlow::scoreAHit()
{
    for (int step = 0; step < 5; ++step)
        w->SpeedTimer_Action();
    w->ThisWord->setText(QStringLiteral("cat"));
    w->Enter_Action();
}

// The player shows the High Scores window and moves it.
void tst_GameFlow::showScoresElsewhere()
{
    GameScores *scores = GameScores::instance();
    scores->setGeometry(QRect(QPoint(10, 10), scores->size()));
    scores->Show();
}

void tst_GameFlow::writeTenthScore(const QString &score)
{
    QStringList lines(10, QStringLiteral("Ann\t999"));
    lines[9] = QStringLiteral("Zed\t") + score;
    QVERIFY(WriteTextLines(preferences->file(QStringLiteral("glyphtrainscores.txt")), lines));
}

// The window shows the controls of `state` as the game states' table gives
// them, and the counters and texts of that moment of the game.
void tst_GameFlow::checkState(GameState state, int turn)
{
    const StateControls controls = ControlsIn(state);
    const bool idle = state == GameState::Idle;
    const bool playing = state == GameState::Playing;

    QCOMPARE(w->ThisWord->isEnabled(), controls.typing);
    if (idle || playing)
        QCOMPARE(w->ThisWord->text(), QString());
    QVERIFY(!w->Enter->isEnabled());
    QCOMPARE(w->NewGame->isEnabled(), controls.newGame);
    // What Return presses: the default button, only while it is enabled.
    QPushButton *returnPresses = w->defaultButton() && w->defaultButton()->isEnabled() ? w->defaultButton() : nullptr;
    QCOMPARE(returnPresses, controls.newGame ? w->NewGame : nullptr);
    QCOMPARE(w->NewTurn->isEnabled(), controls.newTurn);
    QVERIFY(w->EndGame->isEnabled());
    for (QGroupBox *options : {w->GroupBox1, w->GroupBox2, w->GroupBox3})
        QCOMPARE(options->isEnabled(), controls.options);
    QCOMPARE(w->TimeDisplay->isVisible(), controls.countdown);
    if (controls.countdown)
        QCOMPARE(w->TimeDisplay->text(), Str(Module1::Seconds));
    QCOMPARE(w->TurnTag->isVisible(), controls.turnNumber);
    QCOMPARE(w->TurnNo->isVisible(), controls.turnNumber);
    if (controls.turnNumber)
        QCOMPARE(w->TurnNo->text(), QString::number(turn));
    QCOMPARE(Module1::NoTurn, turn);
    QCOMPARE(w->TurnTimer->isActive(), controls.timers);
    QCOMPARE(w->SpeedTimer->isActive(), controls.timers);
    QCOMPARE(w->TurnTimer->interval(), 1000);
    QCOMPARE(w->SpeedTimer->interval(), Module1::Speed);
    QCOMPARE(w->Banner->isVisible(), controls.banner != nullptr);
    if (controls.banner)
        QCOMPARE(w->Banner->text(), QLatin1String(controls.banner));
    if (idle) {
        QCOMPARE(w->PlayString->text(), QString(94, u' '));
        for (QLabel *counter : {w->NWords, w->NPoints, w->TPoints})
            QCOMPARE(counter->text(), QStringLiteral("0"));
    } else {
        QCOMPARE(w->TPoints->text(), Str(Module1::TotalPoints));
    }
    if (idle || playing)
        QVERIFY(!GameScores::instance()->isVisible());
}

void tst_GameFlow::controlsInEachState_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<GameState>("state");
    QTest::addColumn<int>("turn");

    const QString start = QStringLiteral("start");
    const QString tick = QStringLiteral("tick");
    const QString hit = QStringLiteral("hit");
    const QString finish = QStringLiteral("finish");
    const QString next = QStringLiteral("next");
    const QString end = QStringLiteral("end");
    const QString scores = QStringLiteral("scores");
    QTest::newRow("opened") << QStringList{} << GameState::Idle << 0;
    QTest::newRow("Start Game") << QStringList{scores, start} << GameState::Playing << 1;
    QTest::newRow("a second and a hit") << QStringList{start, tick, hit} << GameState::Playing << 1;
    QTest::newRow("turn 1 over") << QStringList{start, hit, finish} << GameState::BetweenTurns << 1;
    QTest::newRow("Start Turn") << QStringList{start, finish, scores, next} << GameState::Playing << 2;
    QTest::newRow("turn 4 over") << QStringList{start, finish, next, finish, next, finish, next, finish}
                                 << GameState::BetweenTurns << 4;
    QTest::newRow("game over") << QStringList{start, finish, next, finish, next, finish, next, finish, next, finish}
                               << GameState::GameOver << 5;
    QTest::newRow("End Game while playing") << QStringList{start, hit, scores, end} << GameState::Idle << 0;
    QTest::newRow("End Game between turns") << QStringList{start, finish, end} << GameState::Idle << 0;
    QTest::newRow("Start Game after game over")
        << QStringList{start, finish, next, finish, next, finish, next, finish, next, finish, start}
        << GameState::Playing << 1;
}

void tst_GameFlow::controlsInEachState()
{
    QFETCH(QStringList, steps);
    QFETCH(GameState, state);
    QFETCH(int, turn);
    QVERIFY(openWindow());
    for (const QString &step : steps) {
        if (step == u"start")
            QTest::mouseClick(w->NewGame, Qt::LeftButton);
        else if (step == u"tick")
            w->TurnTimer_Action();
        else if (step == u"hit")
            scoreAHit();
        else if (step == u"finish")
            finishTurn();
        else if (step == u"next")
            QTest::mouseClick(w->NewTurn, Qt::LeftButton);
        else if (step == u"end")
            QTest::mouseClick(w->EndGame, Qt::LeftButton);
        else if (step == u"scores")
            showScoresElsewhere();
    }
    checkState(state, turn);
    // The reset after the player moved the High Scores window parked it again.
    if (steps.contains(u"scores") && state != GameState::BetweenTurns)
        QCOMPARE(GameScores::instance()->geometry().topLeft(), QPoint(660, 70));
}

void tst_GameFlow::wholeGameOfFiveTurns()
{
    QVERIFY(openWindow());
    QTest::keyClick(w, Qt::Key_Return); // "Start Game" is the default button
    QCOMPARE(QApplication::focusWidget(), w->ThisWord);
    QCOMPARE(w->TimeDisplay->text(), QStringLiteral("30"));

    qint32 total = 0;
    for (int turn = 1; turn <= 5; ++turn) {
        if (turn > 1)
            QTest::mouseClick(w->NewTurn, Qt::LeftButton);
        QCOMPARE(w->NWords->text(), QStringLiteral("0"));
        scoreAHit();
        total += 15;
        QCOMPARE(w->NPoints->text(), QStringLiteral("15"));
        QCOMPARE(w->TPoints->text(), Str(total));
        // A turn of 30 seconds ends on its 30th tick, showing 29 down to 1 before.
        for (int tick = 1; tick < 30; ++tick)
            w->TurnTimer_Action();
        QCOMPARE(w->TimeDisplay->text(), QStringLiteral("1"));
        QVERIFY(w->TurnTimer->isActive());
        w->TurnTimer_Action();
        QVERIFY(!w->TurnTimer->isActive());
        QCOMPARE(sounds->played.count(u"Microwave.wav"), turn);
    }
    checkState(GameState::GameOver, 5);
    QCOMPARE(Module1::TotalPoints, 75);
    // The new scores file holds ten zeros: 75 beats the tenth.
    QVERIFY(Congratulations::instance()->isVisible());
    QCOMPARE(sounds->played, QStringList({"Laser.wav", "Microwave.wav", "Laser.wav", "Microwave.wav", "Laser.wav",
                                          "Microwave.wav", "Laser.wav", "Microwave.wav", "Laser.wav",
                                          "Microwave.wav", "OK3.wav"}));
}

void tst_GameFlow::endGameInTheMiddleOfATurn()
{
    QVERIFY(openWindow());
    const QString scoresFile = preferences->file(QStringLiteral("glyphtrainscores.txt"));
    QStringList before;
    QVERIFY(ReadTextLines(scoresFile, &before));

    QTest::mouseClick(w->NewGame, Qt::LeftButton);
    scoreAHit();
    w->TurnTimer_Action();
    QTest::mouseClick(w->EndGame, Qt::LeftButton);

    checkState(GameState::Idle, 0);
    QCOMPARE(Module1::TotalPoints, 0);
    QStringList after;
    QVERIFY(ReadTextLines(scoresFile, &after));
    QCOMPARE(after, before);
    QVERIFY(!WindowRegistry::find<Congratulations>());
}

// End Game and Start Game while the name entry waits: the window stays, and
// its Enter records the total of the game that made the top ten.
void tst_GameFlow::newGameWhileTheNameEntryWaits()
{
    QVERIFY(openWindow());
    QTest::mouseClick(w->NewGame, Qt::LeftButton);
    for (int turn = 1; turn <= 5; ++turn) {
        if (turn > 1)
            w->NewTurn_Action();
        scoreAHit();
        finishTurn();
    }
    Congratulations *entry = Congratulations::instance();
    QVERIFY(entry->isVisible());

    w->EndGame_Action();
    QCOMPARE(Module1::TotalPoints, 0);
    QVERIFY(entry->isVisible());
    w->NewGame_Action();
    scoreAHit();
    QTRY_VERIFY_WITH_TIMEOUT(entry->NameField->isEnabled(), 5000);
    QTest::keyClicks(entry->NameField, QStringLiteral("Ann"));
    QTest::mouseClick(entry->Enter, Qt::LeftButton);
    QCOMPARE(GameScores::instance()->Cell(0, GameScores::NameColumn), QStringLiteral("Ann"));
    QCOMPARE(GameScores::instance()->Cell(0, GameScores::ScoreColumn), QStringLiteral("75"));
    QStringList saved;
    QVERIFY(ReadTextLines(preferences->file(QStringLiteral("glyphtrainscores.txt")), &saved));
    QCOMPARE(saved.first(), QStringLiteral("Ann\t75"));
}

void tst_GameFlow::optionsTakeEffectAtStartAndAreLocked()
{
    QVERIFY(openWindow());
    QTest::mouseClick(w->Long, Qt::LeftButton);
    QTest::mouseClick(w->Fast, Qt::LeftButton);
    QTest::mouseClick(w->Ninety, Qt::LeftButton);
    QCOMPARE(Module1::High, 4); // chosen, not yet read
    QCOMPARE(Module1::Speed, 1600);

    QTest::mouseClick(w->NewGame, Qt::LeftButton);
    QCOMPARE(Module1::Low, 6);
    QCOMPARE(Module1::High, 8);
    QCOMPARE(Module1::Speed, 150);
    QCOMPARE(w->SpeedTimer->interval(), 150);
    QCOMPARE(Module1::Seconds, 90);
    QCOMPARE(w->TimeDisplay->text(), QStringLiteral("90"));

    QTest::mouseClick(w->Short, Qt::LeftButton);
    QTest::mouseClick(w->Slow, Qt::LeftButton);
    QVERIFY(w->Long->isChecked() && w->Fast->isChecked());
    finishTurn();
    QTest::mouseClick(w->NewTurn, Qt::LeftButton);
    QCOMPARE(Module1::Speed, 150);
    QCOMPARE(Module1::Seconds, 90);
}

void tst_GameFlow::endOfGameQualifies_data()
{
    QTest::addColumn<QString>("tenthScore");
    QTest::addColumn<qint32>("total");
    QTest::addColumn<bool>("qualifies");
    // The rule itself is the score table's (tst_scoretable): here, that the
    // game's end asks it with the tenth row and the game's total.
    QTest::newRow("equal to the tenth") << "50" << 50 << false;
    QTest::newRow("one point more") << "50" << 51 << true;
}

void tst_GameFlow::endOfGameQualifies()
{
    QFETCH(QString, tenthScore);
    QFETCH(qint32, total);
    QFETCH(bool, qualifies);
    writeTenthScore(tenthScore);
    QVERIFY(openWindow());
    w->NewGame_Action();
    for (int turn = 2; turn <= 5; ++turn) {
        finishTurn();
        w->NewTurn_Action();
    }
    Module1::TotalPoints = total;
    finishTurn();

    QCOMPARE(WindowRegistry::find<Congratulations>() != nullptr, qualifies);
    QCOMPARE(sounds->played.count(u"OK3.wav"), qualifies ? 1 : 0);
}

void tst_GameFlow::soundOffDuringATurnSilencesTheRest()
{
    QVERIFY(openWindow());
    w->NewGame_Action();
    scoreAHit();
    Module1::SoundFlag = false;
    w->ThisWord->setText(QStringLiteral("cat"));
    for (int step = 0; step < 4; ++step)
        w->SpeedTimer_Action();
    w->Enter_Action();
    QCOMPARE(Module1::WordCount, 2);
    for (int turn = 2; turn <= 5; ++turn) {
        finishTurn();
        w->NewTurn_Action();
    }
    finishTurn();
    QVERIFY(Congratulations::instance()->isVisible());
    QCOMPARE(sounds->played, QStringList{"Laser.wav"});
    QCOMPARE(sounds->opened, QStringList{"Laser.wav"});
}

void tst_GameFlow::turnRunsOnRealTimers()
{
    QVERIFY(openWindow());
    QTest::mouseClick(w->NewGame, Qt::LeftButton);
    // A shorter second and step, so that the 30 ticks of the turn pass quickly.
    w->TurnTimer->setInterval(10);
    w->SpeedTimer->setInterval(5);
    QTRY_VERIFY_WITH_TIMEOUT(!w->TurnTimer->isActive(), 5000);
    QVERIFY(!w->SpeedTimer->isActive());
    QCOMPARE(w->Banner->text(), QStringLiteral("Turn Over"));
    QCOMPARE(Module1::Seconds, 0);
    QVERIFY(w->PlayString->text() != QString(94, u' '));
    QCOMPARE(sounds->played, QStringList{"Microwave.wav"});
}

void tst_GameFlow::entryFieldKeepsTheFocusDuringATurn()
{
    QVERIFY(openWindow());
    QTest::mouseClick(w->NewGame, Qt::LeftButton);
    QTest::keyClick(w->ThisWord, Qt::Key_C);
    QTest::keyClick(w->ThisWord, Qt::Key_Tab);
    QTest::mouseClick(w->PlayString, Qt::LeftButton);
    w->Kagi1->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("at"));
    QCOMPARE(w->ThisWord->text(), QStringLiteral("cat"));

    // Between turns the window is the player's again.
    finishTurn();
    w->Kagi1->setFocus();
    QCOMPARE(QApplication::focusWidget(), w->Kagi1);
}

// What Space, Return, a letter and Tab do right after each state began, with
// the keys going wherever the focus is. Playing, the player has typed "ca";
// at the end of a turn and of a game the player was still typing "ca" when the
// last tick came. A key meant for the game never presses a button the player
// did not choose: Return presses only the default button of the state.
void tst_GameFlow::keysInEachState_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<GameState>("after");
    QTest::addColumn<int>("turn");
    QTest::addColumn<QString>("pressed");

    const struct {
        const char *name;
        GameState state;
        int turn;
    } states[] = {{"idle", GameState::Idle, 0},
                  {"playing", GameState::Playing, 1},
                  {"turn over", GameState::BetweenTurns, 1},
                  {"game over", GameState::GameOver, 5},
                  {"name entry waiting", GameState::GameOver, 5}};
    const struct {
        const char *name;
        Qt::Key key;
    } keys[] = {{"Space", Qt::Key_Space}, {"Return", Qt::Key_Return}, {"letter", Qt::Key_X}, {"Tab", Qt::Key_Tab}};
    for (const auto &state : states) {
        for (const auto &key : keys) {
            GameState after = state.state;
            int turn = state.turn;
            QString pressed;
            const QString before = QLatin1String(state.name);
            if (key.key == Qt::Key_Return && (before == u"idle" || before == u"game over")) {
                after = GameState::Playing;
                turn = 1;
                pressed = QStringLiteral("NewGame");
            } else if (key.key == Qt::Key_Return && before == u"playing") {
                pressed = QStringLiteral("Enter");
            }
            QTest::addRow("%s, %s", state.name, key.name) << before << int(key.key) << after << turn << pressed;
        }
    }
}

void tst_GameFlow::keysInEachState()
{
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(GameState, after);
    QFETCH(int, turn);
    QFETCH(QString, pressed);

    const bool qualifies = before == u"name entry waiting";
    if (!qualifies)
        writeTenthScore(QStringLiteral("999"));
    Module1::Name = QStringLiteral("Kim"); // offered, so Return could enter it
    QVERIFY(openWindow());
    const QString scoresFile = preferences->file(QStringLiteral("glyphtrainscores.txt"));
    QStringList scoresBefore;
    QVERIFY(ReadTextLines(scoresFile, &scoresBefore));

    if (before != u"idle") {
        QTest::keyClick(w, Qt::Key_Return); // "Start Game"
        const int turns = before == u"playing" || before == u"turn over" ? 1 : 5;
        for (int turn = 1; turn <= turns; ++turn) {
            if (turn > 1)
                QTest::mouseClick(w->NewTurn, Qt::LeftButton);
            scoreAHit();
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ca"));
            if (before != u"playing")
                finishTurn();
        }
    }
    Congratulations *entry = WindowRegistry::find<Congratulations>();
    QCOMPARE(entry != nullptr, qualifies);
    if (entry)
        QTRY_VERIFY_WITH_TIMEOUT(entry->isActiveWindow(), 5000);

    QList<QPushButton *> buttons{w->NewGame, w->NewTurn, w->EndGame, w->Enter, w->Kagi1};
    if (entry)
        buttons << entry->Enter;
    QStringList clicked;
    for (QPushButton *button : buttons)
        connect(button, &QPushButton::clicked, this, [&clicked, button] { clicked << button->objectName(); });
    QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key(key));

    QCOMPARE(clicked, pressed.isEmpty() ? QStringList() : QStringList{pressed});
    if (before == u"playing") {
        // Mid-turn: the keys are the entry field's, and Return enters its text.
        QVERIFY(w->TurnTimer->isActive());
        QCOMPARE(Module1::NoTurn, turn);
        QCOMPARE(QApplication::focusWidget(), w->ThisWord);
        const QString typed = key == Qt::Key_X ? QStringLiteral("cax") : QStringLiteral("ca");
        QCOMPARE(w->ThisWord->text(), key == Qt::Key_Return ? QString() : typed);
    } else {
        checkState(after, turn);
    }
    if (after == GameState::BetweenTurns || after == GameState::GameOver)
        QCOMPARE(w->ThisWord->text(), QStringLiteral("ca"));
    if (entry) {
        QVERIFY(entry->isVisible());
        QCOMPARE(entry->NameField->text(), QStringLiteral("Kim"));
    }
    QStringList scoresAfter;
    QVERIFY(ReadTextLines(scoresFile, &scoresAfter));
    QCOMPARE(scoresAfter, scoresBefore);
}

// The value each option button gives, read at Start Game, with the other two
// boxes at their first buttons.
void tst_GameFlow::optionValues_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<qint32>("low");
    QTest::addColumn<qint32>("high");
    QTest::addColumn<qint32>("speed");
    QTest::addColumn<qint32>("seconds");
    QTest::newRow("Short") << "Short" << 2 << 4 << 1600 << 30;
    QTest::newRow("Medium length") << "MediumLength" << 4 << 6 << 1600 << 30;
    QTest::newRow("Long") << "Long" << 6 << 8 << 1600 << 30;
    QTest::newRow("Slow") << "Slow" << 2 << 4 << 1600 << 30;
    QTest::newRow("Medium speed") << "MediumSpeed" << 2 << 4 << 500 << 30;
    QTest::newRow("Fast") << "Fast" << 2 << 4 << 150 << 30;
    QTest::newRow("30 Seconds") << "Thirty" << 2 << 4 << 1600 << 30;
    QTest::newRow("60 Seconds") << "Sixty" << 2 << 4 << 1600 << 60;
    QTest::newRow("90 Seconds") << "Ninety" << 2 << 4 << 1600 << 90;
}

void tst_GameFlow::optionValues()
{
    QFETCH(QString, button);
    QFETCH(qint32, low);
    QFETCH(qint32, high);
    QFETCH(qint32, speed);
    QFETCH(qint32, seconds);
    QVERIFY(openWindow());
    auto *option = w->findChild<QRadioButton *>(button);
    QVERIFY(option);
    QTest::mouseClick(option, Qt::LeftButton);
    QTest::mouseClick(w->NewGame, Qt::LeftButton);
    QCOMPARE(Module1::Low, low);
    QCOMPARE(Module1::High, high);
    QCOMPARE(Module1::Speed, speed);
    QCOMPARE(w->SpeedTimer->interval(), speed);
    QCOMPARE(Module1::Seconds, seconds);
    QCOMPARE(w->TimeDisplay->text(), Str(seconds));
}

QTEST_MAIN(tst_GameFlow)
#include "tst_gameflow.moc"
