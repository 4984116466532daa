// A game of five timed turns: every control's state in Idle, Playing,
// BetweenTurns and GameOver after each transition, and once the keys have
// rested after the end of a turn or a game; the countdown; the end of a game
// and its high-score test; End Game at any time; the options read at each
// reset and locked during a game; the sounds, each at its moment and only with
// sound on; what each key does in each state.
#include "congratulations.h"
#include "files.h"
#include "gamescores.h"
#include "module1.h"
#include "testsupport.h"
#include "textfunctions.h"
#include "typingpause.h"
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
    void nameEnteredLater_data();
    void nameEnteredLater();
    void optionsTakeEffectAtStartAndAreLocked();
    void endOfGameQualifies_data();
    void endOfGameQualifies();
    void soundOffDuringATurnSilencesTheRest();
    void turnRunsOnRealTimers();
    void entryFieldKeepsTheFocusDuringATurn();
    void keysInEachState_data();
    void keysInEachState();
    void betweenTurnsOneKeyGoesOn();
    void optionValues_data();
    void optionValues();

private:
    Window1 *openWindow();
    void finishTurn();
    void scoreAHit();
    void playAGameOfOneHitATurn();
    void keysRest();
    void checkState(GameState state, int turn, bool keysRested = false);
    void showScoresElsewhere();
    void writeTenthScore(const QString &score);

    Window1 *w = nullptr;
    std::unique_ptr<TestSupport::FreshPreferences> preferences;
    std::unique_ptr<TestSupport::RecordingSoundLoader> sounds;
    // The keys rest only when the test says so.
    std::unique_ptr<TestSupport::TypingClock> clock;
};

void tst_GameFlow::init()
{
    preferences = std::make_unique<TestSupport::FreshPreferences>();
    WriteTextLines(preferences->file(QStringLiteral("glyphtraindictionary.txt")), {QStringLiteral("cat")});
    sounds = std::make_unique<TestSupport::RecordingSoundLoader>();
    Module1::R = std::make_unique<Random>(5);
    Module1::SoundFlag = true;
    TypingPause::setDelayForTests(-1);
    clock = std::make_unique<TestSupport::TypingClock>();
}

void tst_GameFlow::cleanup()
{
    TestSupport::resetProgram();
    clock.reset();
    w = nullptr;
    sounds.reset();
    preferences.reset();
}

Window1 *tst_GameFlow::openWindow()
{
    w = Window1::instance();
    w->Show();
    if (!TestSupport::waitForWindowActive(w))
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

// A game of five turns with one hit each (75 points), from its Start Game.
void tst_GameFlow::playAGameOfOneHitATurn()
{
    for (int turn = 1; turn <= 5; ++turn) {
        if (turn > 1)
            w->NewTurn_Action();
        scoreAHit();
        finishTurn();
    }
}

// No key for as long as the game waits for the keys to rest.
void tst_GameFlow::keysRest()
{
    clock->advanceTo(clock->now() + TypingPause::RestMs);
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
// them, and the counters and texts of that moment of the game; the button that
// goes on has the keyboard as the state begins, or once the keys have rested.
void tst_GameFlow::checkState(GameState state, int turn, bool keysRested)
{
    const StateControls controls = ControlsIn(state);
    const bool idle = state == GameState::Idle;
    const bool playing = state == GameState::Playing;

    QCOMPARE(w->ThisWord->isEnabled(), controls.typing);
    if (idle || playing)
        QCOMPARE(w->ThisWord->text(), QString());
    QVERIFY(!w->Enter->isEnabled());
    QCOMPARE(w->NewGame->isEnabled(), controls.newGame);
    // What Return presses (the default button, only while it is enabled) and
    // what Space presses (the button with the focus).
    const bool offered = controls.offer != Offer::Nothing && (keysRested || !controls.offerOnceKeysRest);
    QPushButton *returnPresses = w->defaultButton() && w->defaultButton()->isEnabled() ? w->defaultButton() : nullptr;
    QCOMPARE(returnPresses, offered && controls.offer == Offer::StartGame ? w->NewGame : nullptr);
    QWidget *focus = controls.typing ? w->ThisWord : nullptr;
    if (offered)
        focus = controls.offer == Offer::StartGame ? w->NewGame : w->NewTurn;
    QCOMPARE(w->focusWidget(), focus);
    // The player sees which button it is: drawn with the keyboard's frame.
    if (offered)
        QVERIFY(w->testAttribute(Qt::WA_KeyboardFocusChange));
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
    keysRest();
    checkState(state, turn, true);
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
    playAGameOfOneHitATurn();
    Congratulations *entry = Congratulations::instance();
    QVERIFY(entry->isVisible());

    w->EndGame_Action();
    QCOMPARE(Module1::TotalPoints, 0);
    QVERIFY(entry->isVisible());
    w->NewGame_Action();
    scoreAHit();
    keysRest();
    QVERIFY(entry->ready());
    QTest::keyClicks(entry->NameField, QStringLiteral("Ann"));
    QTest::mouseClick(entry->Enter, Qt::LeftButton);
    QCOMPARE(GameScores::instance()->Cell(0, GameScores::NameColumn), QStringLiteral("Ann"));
    QCOMPARE(GameScores::instance()->Cell(0, GameScores::ScoreColumn), QStringLiteral("75"));
    QStringList saved;
    QVERIFY(ReadTextLines(preferences->file(QStringLiteral("glyphtrainscores.txt")), &saved));
    QCOMPARE(saved.first(), QStringLiteral("Ann\t75"));
}

void tst_GameFlow::nameEnteredLater_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<bool>("tableTakesTheKeys");
    QTest::newRow("while a new game's turn runs") << "turn" << false;
    QTest::newRow("between the new game's turns") << "between" << true;
    QTest::newRow("no new game") << "game over" << true;
}

// The name of a top-ten game entered later: the High Scores window comes to
// the front with the entry. While a turn runs the keys stay with its word
// field; otherwise the table in front takes them.
void tst_GameFlow::nameEnteredLater()
{
    QFETCH(QString, when);
    QFETCH(bool, tableTakesTheKeys);
    QVERIFY(openWindow());
    w->NewGame_Action();
    playAGameOfOneHitATurn();
    Congratulations *entry = Congratulations::instance();
    keysRest();
    QVERIFY(entry->ready());
    if (when != u"game over") {
        w->activateWindow();
        QVERIFY(TestSupport::waitForWindowActive(w));
        QTest::mouseClick(w->NewGame, Qt::LeftButton);
        if (when == u"between")
            finishTurn();
    }

    entry->activateWindow();
    QVERIFY(TestSupport::waitForWindowActive(entry));
    QTest::keyClicks(entry->NameField, QStringLiteral("Ann"));
    QTest::keyClick(entry->NameField, Qt::Key_Return);
    GameScores *scores = GameScores::instance();
    QVERIFY(entry->isHidden());
    QVERIFY(scores->isVisible());
    QCOMPARE(scores->Cell(0, GameScores::NameColumn), QStringLiteral("Ann"));
    QWidget *takesTheKeys = tableTakesTheKeys ? static_cast<QWidget *>(scores) : w;
    WAIT_COMPARE(QApplication::activeWindow(), takesTheKeys);
    if (!tableTakesTheKeys) {
        QCOMPARE(QApplication::focusWidget(), w->ThisWord);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ca"));
        QCOMPARE(w->ThisWord->text(), QStringLiteral("ca"));
    }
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
    WAIT_VERIFY(!w->TurnTimer->isActive());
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

// What Space, Return, a letter, Tab and Shift+Tab do in each state, with the
// keys going wherever the focus is. Playing, the player has typed "ca". At the
// end of a turn and of a game the player was still typing "ca" when the last
// tick came, and the key follows at once (in flight), or once the keys have
// rested. A key on its way presses nothing; once the keys rest, Space presses
// the button with the focus frame and Return the default button; Tab never
// stops on End Game nor selects the marquee's text. A control the player went
// to while the keys were in flight keeps the focus once they rest.
void tst_GameFlow::keysInEachState_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("rested");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<GameState>("after");
    QTest::addColumn<int>("turn");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("focus");

    const struct {
        const char *name;
        GameState state;
        int turn;
        bool rested;
        const char *focus;    // where the focus is as the key comes
        const char *tab;      // where Tab takes it
        const char *backtab;  // where Shift+Tab takes it
    } states[] = {{"idle", GameState::Idle, 0, false, "NewGame", "Kagi1", "Thirty"},
                  {"playing", GameState::Playing, 1, false, "ThisWord", "ThisWord", "ThisWord"},
                  {"turn over, keys in flight", GameState::BetweenTurns, 1, false, "", "NewTurn", "Kagi1"},
                  {"turn over, keys rested", GameState::BetweenTurns, 1, true, "NewTurn", "Kagi1", "Kagi1"},
                  {"game over, keys in flight", GameState::GameOver, 5, false, "", "Short", "Kagi1"},
                  {"game over, keys rested", GameState::GameOver, 5, true, "NewGame", "Kagi1", "Thirty"},
                  {"game over, option chosen in flight", GameState::GameOver, 5, true, "Short", "Slow", "Kagi1"},
                  {"name entry waiting", GameState::GameOver, 5, false, "NameField", "NameField", "NameField"}};
    const struct {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{"Space", Qt::Key_Space, Qt::NoModifier},
                {"Return", Qt::Key_Return, Qt::NoModifier},
                {"letter", Qt::Key_X, Qt::NoModifier},
                {"Tab", Qt::Key_Tab, Qt::NoModifier},
                {"Shift+Tab", Qt::Key_Tab, Qt::ShiftModifier}};
    for (const auto &state : states) {
        const QString before = QLatin1String(state.name);
        for (const auto &key : keys) {
            QString pressed;
            const bool chosen = before.contains(u"chosen");
            if (before == u"playing" && key.key == Qt::Key_Return)
                pressed = QStringLiteral("Enter");
            else if (chosen && key.key == Qt::Key_Return)
                pressed = QStringLiteral("NewGame"); // still the default button
            else if ((key.key == Qt::Key_Return || key.key == Qt::Key_Space)
                     && QLatin1String(state.focus).startsWith(u"New"))
                pressed = key.key == Qt::Key_Return && state.state == GameState::BetweenTurns
                              ? QString() // "Start Turn" is never the default button
                              : QLatin1String(state.focus);
            GameState after = state.state;
            int turn = state.turn;
            QString focus = QLatin1String(state.focus);
            if (key.key == Qt::Key_Tab)
                focus = QLatin1String(key.modifiers ? state.backtab : state.tab);
            if (pressed == u"NewGame" || pressed == u"NewTurn") {
                after = GameState::Playing;
                turn = pressed == u"NewGame" ? 1 : state.turn + 1;
                focus = QStringLiteral("ThisWord");
            }
            QTest::addRow("%s, %s", state.name, key.name)
                << before << state.rested << int(key.key) << int(key.modifiers) << after << turn << pressed << focus;
        }
    }
}

void tst_GameFlow::keysInEachState()
{
    QFETCH(QString, before);
    QFETCH(bool, rested);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(GameState, after);
    QFETCH(int, turn);
    QFETCH(QString, pressed);
    QFETCH(QString, focus);

    const bool qualifies = before.startsWith(u"name entry");
    if (!qualifies)
        writeTenthScore(QStringLiteral("999"));
    Module1::Name = QStringLiteral("Kim"); // offered, so Return could enter it
    QVERIFY(openWindow());
    const QString scoresFile = preferences->file(QStringLiteral("glyphtrainscores.txt"));
    QStringList scoresBefore;
    QVERIFY(ReadTextLines(scoresFile, &scoresBefore));

    if (before != u"idle") {
        QTest::keyClick(w, Qt::Key_Return); // "Start Game"
        const int turns = before == u"playing" || before.startsWith(u"turn over") ? 1 : 5;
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
        WAIT_VERIFY(entry->isActiveWindow());
    // The player goes to an option on purpose before the keys rest: resting
    // keys take the focus from no control the player chose.
    const bool chosen = before.contains(u"chosen");
    if (chosen) {
        QCOMPARE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(w, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->Short);
    }
    if (rested)
        keysRest();

    QList<QPushButton *> buttons{w->NewGame, w->NewTurn, w->EndGame, w->Enter, w->Kagi1};
    if (entry)
        buttons << entry->Enter;
    QStringList clicked;
    for (QPushButton *button : buttons)
        connect(button, &QPushButton::clicked, this, [&clicked, button] { clicked << button->objectName(); });
    QWidget *keys = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY(keys);
    QTest::keyClick(keys, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(clicked, pressed.isEmpty() ? QStringList() : QStringList{pressed});
    QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focus);
    QVERIFY(!w->PlayString->hasSelectedText());
    if (before == u"playing") {
        // Mid-turn: the keys are the entry field's, and Return enters its text.
        QVERIFY(w->TurnTimer->isActive());
        QCOMPARE(Module1::NoTurn, turn);
        const QString typed = key == Qt::Key_X ? QStringLiteral("cax") : QStringLiteral("ca");
        QCOMPARE(w->ThisWord->text(), key == Qt::Key_Return ? QString() : typed);
    } else if (pressed.isEmpty() && key != Qt::Key_Tab && !chosen) {
        checkState(after, turn, rested);
    }
    if (after == GameState::BetweenTurns || after == GameState::GameOver)
        QCOMPARE(w->ThisWord->text(), QStringLiteral("ca"));
    if (entry) {
        // The name field keeps a letter typed into it, in sight, but nothing
        // is entered before the window is ready.
        QVERIFY(entry->isVisible());
        QVERIFY(!entry->ready());
        QCOMPARE(entry->NameField->text(), key == Qt::Key_X ? QStringLiteral("x") : QStringLiteral("Kim"));
        QCOMPARE(Module1::Name, QStringLiteral("Kim"));
    }
    QStringList scoresAfter;
    QVERIFY(ReadTextLines(scoresFile, &scoresAfter));
    QCOMPARE(scoresAfter, scoresBefore);
}

// After a turn, once the keys have rested, Start Turn has the keyboard and
// shows it with a focus frame; Space starts the next turn. Tab and Shift+Tab
// go round the open buttons without ever stopping on End Game or the marquee.
void tst_GameFlow::betweenTurnsOneKeyGoesOn()
{
    QVERIFY(openWindow());
    QTest::keyClick(w, Qt::Key_Return);
    finishTurn();
    const QImage unfocused = w->NewTurn->grab().toImage();
    QCOMPARE(w->focusWidget(), nullptr);
    keysRest();
    QCOMPARE(QApplication::focusWidget(), w->NewTurn);
    QVERIFY2(w->NewTurn->grab().toImage() != unfocused, "no focus frame drawn on Start Turn");

    QList<QWidget *> visited;
    for (Qt::KeyboardModifier direction : {Qt::NoModifier, Qt::ShiftModifier}) {
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, direction);
            visited << QApplication::focusWidget();
        }
    }
    QCOMPARE(visited, QList<QWidget *>({w->Kagi1, w->NewTurn, w->Kagi1, w->NewTurn, w->Kagi1, w->NewTurn, w->Kagi1,
                                       w->NewTurn}));
    QTest::keyClick(w->NewTurn, Qt::Key_Space);
    QCOMPARE(Module1::NoTurn, 2);
    QVERIFY(w->TurnTimer->isActive());
    QCOMPARE(QApplication::focusWidget(), w->ThisWord);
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
