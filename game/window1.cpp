#include "window1.h"

#include "congratulations.h"
#include "controls.h"
#include "defaultbutton.h"
#include "files.h"
#include "gamescores.h"
#include "maintenance.h"
#include "menubar1.h"
#include "module1.h"
#include "options.h"
#include "platform.h"
#include "rulevalidator.h"
#include "savenotice.h"
#include "settingsfile.h"
#include "sounds.h"
#include "textfields.h"
#include "textfunctions.h"
#include "typingpause.h"
#include "yieldpoint.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

constexpr qint32 TurnsInAGame = 5;

// Where every reset parks the High Scores window: its content area's top left,
// where the window fits there on the screen.
constexpr QPoint HighScoresPlace(660, 70);

// An option box of the layout: its place, and its buttons' places in window
// coordinates; names, captions and ids from the options' table. The first
// button is chosen.
template <class Value>
OptionBox *optionBox(QWidget *parent, const Options::Box<Value> &box, const QRect &geometry,
                     const std::array<QRect, Options::Choices> &buttons)
{
    auto *options = new OptionBox(parent, box.name, geometry, QString::fromLatin1(box.caption));
    for (int id = 0; id < Options::Choices; ++id)
        options->addOption(box.choices[id].button, buttons[id], QString::fromLatin1(box.choices[id].caption));
    options->setCheckedId(0);
    return options;
}

} // namespace

Window1::Window1()
{
    setObjectName(QStringLiteral("Window1"));
    auto *bar = new QMenuBar(this);
    MenuBar1::instance()->attachTo(bar);
    setMenuBar(bar);
    setWindowSettings(QStringLiteral("Glyphtrain"), 620, 318, CloseBox | MinimiseBox);
    defaultButtons = new DefaultButton(this);
    keysRest = new TypingPause(this);
    createControls();
    bindHandlers();
}

void Window1::createControls()
{
    QWidget *content = contentArea();
    const QFont bold = boldFont(content);
    content->setFont(bold);

    PlayString = place(new QLineEdit(content), "PlayString", {20, 74, 580, 30});
    PlayString->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlayString->setReadOnly(true);
    // Tab passes over the marquee: taking the focus by Tab would select all
    // its text, and no key does anything there.
    PlayString->setFocusPolicy(Qt::ClickFocus);
    fitMarqueeFont(PlayString);
    PlayString->setText(QStringLiteral("aaaaaaaaa bbbbbbbbb ccccccccc ddddddddd eeeeeeeee ccccccccc ddddddddd eeeeeeeee "));

    ThisWord = place(new QLineEdit(content), "ThisWord", {185, 120, 95, 30});
    ThisWord->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    ThisWord->setValidator(new RuleValidator(Marquee::IsEntryText, ThisWord));
    ThisWord->setText(QStringLiteral("QQQQQQQQ"));
    ThisWord->setEnabled(false);

    Enter = button(content, "Enter", {338, 124, 80, 20}, QStringLiteral("Enter"));
    Enter->setEnabled(false);

    GroupBox1 = optionBox(content, Options::WordLengths, {42, 166, 114, 100},
                          {{{45, 188, 100, 20}, {45, 211, 100, 20}, {45, 234, 100, 20}}});
    GroupBox2 = optionBox(content, Options::Speeds, {166, 164, 114, 100},
                          {{{169, 188, 100, 20}, {169, 211, 100, 20}, {169, 238, 100, 20}}});
    GroupBox3 = optionBox(content, Options::TurnLengths, {291, 166, 114, 100},
                          {{{294, 190, 100, 20}, {294, 213, 100, 20}, {294, 240, 100, 20}}});
    Short = GroupBox1->option(0);
    MediumLength = GroupBox1->option(1);
    Long = GroupBox1->option(2);
    Slow = GroupBox2->option(0);
    MediumSpeed = GroupBox2->option(1);
    Fast = GroupBox2->option(2);
    Thirty = GroupBox3->option(0);
    Sixty = GroupBox3->option(1);
    Ninety = GroupBox3->option(2);

    NewGame = button(content, "NewGame", {67, 25, 100, 20}, QStringLiteral("Start Game"));
    NewTurn = button(content, "NewTurn", {453, 25, 100, 20}, QStringLiteral("Start Turn"));
    StaticText1 = label(content, "StaticText1", {428, 156, 120, 20}, QStringLiteral("Words this turn:"), Qt::AlignRight);
    StaticText2 = label(content, "StaticText2", {428, 181, 120, 20}, QStringLiteral("Points this turn:"), Qt::AlignRight);
    StaticText3 = label(content, "StaticText3", {428, 206, 120, 20}, QStringLiteral("Total Points:"), Qt::AlignRight);
    // Ten pixels wider than designed, about the same centre: a long turn can
    // score four digits, which 30 pixels of bold digits cannot show.
    NWords = label(content, "NWords", {560, 155, 40, 20}, QStringLiteral("N"), Qt::AlignHCenter);
    NPoints = label(content, "NPoints", {560, 181, 40, 20}, QStringLiteral("N"), Qt::AlignHCenter);
    TPoints = label(content, "TPoints", {555, 207, 50, 20}, QStringLiteral("N"), Qt::AlignHCenter);
    TimeDisplay = label(content, "TimeDisplay", {295, 122, 30, 20}, QStringLiteral("NN"), Qt::AlignHCenter);
    colour(TimeDisplay, QColor(0x1A, 0x0A, 0xFF));
    EndGame = button(content, "EndGame", {465, 246, 100, 20}, QStringLiteral("End Game"));
    // A Space on it throws the game away: Tab never stops there, only a click
    // ends a game.
    EndGame->setFocusPolicy(Qt::ClickFocus);
    TurnTag = label(content, "TurnTag", {213, 278, 150, 20}, QStringLiteral("Turn Number:"), Qt::AlignRight);
    // Where Helvetica Neue is missing, Helvetica or its metric twin keeps the
    // caption inside its box (the usual fallback, DejaVu Sans, is too wide).
    QFont turnFont = sized(bold, QString(), 20);
    turnFont.setFamilies({QStringLiteral("Helvetica Neue"), QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
    TurnTag->setFont(turnFont);
    TurnNo = label(content, "TurnNo", {377, 278, 22, 20}, QStringLiteral("5"), Qt::AlignHCenter);
    TurnNo->setFont(turnFont);

    TurnTimer = new QTimer(this);
    TurnTimer->setObjectName(QStringLiteral("TurnTimer"));
    SpeedTimer = new QTimer(this);
    SpeedTimer->setObjectName(QStringLiteral("SpeedTimer"));
    for (QTimer *timer : {TurnTimer, SpeedTimer}) {
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(1000);
    }

    Banner = label(content, "Banner", {191, 18, 239, 37}, QStringLiteral("Game Over"), Qt::AlignHCenter);
    Banner->setFont(sized(bold, QString(), 30));
    colour(Banner, QColor(0xFF, 0x02, 0x14));
    Kagi1 = button(content, "Kagi1", {451, 278, 130, 20}, QStringLiteral("Support Brenwick"));

    const QList<QWidget *> tabOrder{PlayString, ThisWord, Enter, Short, MediumLength, Long,
                                    Slow, MediumSpeed, Fast, Thirty, Sixty, Ninety,
                                    NewGame, NewTurn, EndGame, Kagi1};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void Window1::bindHandlers()
{
    connect(ThisWord, &QLineEdit::textChanged, this, &Window1::ThisWord_TextChange);
    connect(Enter, &QPushButton::clicked, this, &Window1::Enter_Action);
    connect(NewGame, &QPushButton::clicked, this, &Window1::NewGame_Action);
    connect(NewTurn, &QPushButton::clicked, this, &Window1::NewTurn_Action);
    connect(EndGame, &QPushButton::clicked, this, &Window1::EndGame_Action);
    connect(TurnTimer, &QTimer::timeout, this, &Window1::TurnTimer_Action);
    connect(SpeedTimer, &QTimer::timeout, this, &Window1::SpeedTimer_Action);
    connect(Kagi1, &QPushButton::clicked, this, &Window1::Kagi1_Action);
    connect(keysRest, &TypingPause::paused, this, &Window1::offerNextStep);
    focusWatch = connect(qApp, &QApplication::focusChanged, this,
                         [this](QWidget *, QWidget *focused) { keepTypingFocus(focused); });
}

// Deleting the controls moves the focus: the handler must not see a window
// that is half gone.
Window1::~Window1()
{
    disconnect(focusWatch);
}

// The controls of a state are about to close while one of them may have the
// focus. Qt would hand the focus to the next enabled control, where the keys
// the player is still typing would press it: the window keeps the focus on no
// control until it offers one.
void Window1::dropFocus()
{
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
}

// While a turn runs, the entry field keeps the keyboard focus: a Tab or a
// click on another control of this window must not swallow the next letters.
void Window1::keepTypingFocus(QWidget *focused)
{
    if (TurnTimer->isActive() && ThisWord->isEnabled() && focused && focused != ThisWord && isAncestorOf(focused))
        ThisWord->setFocus();
}

// A name was entered for an earlier game while a turn runs: the High Scores
// window shows it, and the keys go on to the word field.
void Window1::takeBackTheKeyboard()
{
    if (!Module1::TurnRuns())
        return;
    activateWindow();
    ThisWord->setFocus();
}

void Window1::setDefault(QPushButton *button, bool isDefault)
{
    defaultButtons->set(button, isDefault);
}

QPushButton *Window1::defaultButton() const
{
    return defaultButtons->current();
}

void Window1::Kagi1_Action()
{
    ShowURL(MakerAddresses::OrderPage());
}

void Window1::Event_Open()
{
    Initialize();
}

void Window1::closeEvent(QCloseEvent *event)
{
    Event_Close();
    SingleWindow::closeEvent(event);
}

// Showing a window forgets that its focus came by keyboard: the button
// offered before the window showed keeps its frame.
void Window1::showEvent(QShowEvent *event)
{
    if (focusWidget() == NewGame || focusWidget() == NewTurn)
        setAttribute(Qt::WA_KeyboardFocusChange);
    SingleWindow::showEvent(event);
}

void Window1::Event_Close()
{
    savePlist();
    QCoreApplication::exit(0);
}

void Window1::Initialize()
{
    InitializeSome();
    Module1::TotalPoints = 0;
    TPoints->setText(Str(Module1::TotalPoints));
    Module1::NoTurn = 0;
    showState(GameState::Idle);
}

void Window1::InitializeSome()
{
    Module1::Spaces = Marquee::Blanks();
    HandleOptions();
    ThisWord->clear();
    Module1::WordCount = 0;
    NWords->setText(Str(Module1::WordCount));
    Module1::NumberPoints = 0;
    NPoints->setText(Str(Module1::NumberPoints));
    PlayString->setText(Module1::Spaces);
    Module1::FullString = Module1::Spaces;
    // The turn's controls and both start buttons close before the marquee
    // refills: its loop lets pending clicks and keys through, and a second
    // Start would begin again inside the first. The state shown next opens
    // what it offers.
    TimeDisplay->hide();
    dropFocus();
    Enter->setEnabled(false);
    ThisWord->setEnabled(false);
    NewGame->setEnabled(false);
    NewTurn->setEnabled(false);
    Banner->hide();
    GameScores *highScores = GameScores::instance();
    highScores->Hide();
    moveInsideScreen(highScores, HighScoresPlace);
    YieldPoint yieldPoint;
    for (int i = 0; i < 10; ++i) {
        GetAWord();
        yieldPoint.pass();
    }
}

void Window1::HandleOptions()
{
    // A box with nothing chosen leaves its value as it was.
    if (const int id = GroupBox1->checkedId(); id >= 0) {
        Module1::Low = Options::WordLengths.choices[id].value.low;
        Module1::High = Options::WordLengths.choices[id].value.high;
    }
    if (const int id = GroupBox2->checkedId(); id >= 0)
        Module1::Speed = Options::Speeds.choices[id].value;
    SpeedTimer->setInterval(Module1::Speed);
    if (const int id = GroupBox3->checkedId(); id >= 0)
        Module1::Seconds = Options::TurnLengths.choices[id].value;
}

void Window1::showState(GameState newState)
{
    state = newState;
    const StateControls controls = ControlsIn(state);
    dropFocus();
    keysRest->stop();
    Enter->setEnabled(false);
    ThisWord->setEnabled(controls.typing);
    NewGame->setEnabled(controls.newGame);
    setDefault(NewGame, false);
    NewTurn->setEnabled(controls.newTurn);
    for (OptionBox *options : {GroupBox1, GroupBox2, GroupBox3})
        options->setEnabled(controls.options);
    TimeDisplay->setVisible(controls.countdown);
    TurnTag->setVisible(controls.turnNumber);
    TurnNo->setVisible(controls.turnNumber);
    if (controls.timers) {
        TurnTimer->start();
        SpeedTimer->start();
    } else {
        SpeedTimer->stop();
        TurnTimer->stop();
    }
    if (controls.banner)
        Banner->setText(QLatin1String(controls.banner));
    Banner->setVisible(controls.banner != nullptr);
    if (controls.typing)
        ThisWord->setFocus();
    if (controls.offer != Offer::Nothing) {
        if (controls.offerOnceKeysRest)
            keysRest->start();
        else
            offerNextStep();
    }
}

void Window1::offerNextStep()
{
    const Offer offer = ControlsIn(state).offer;
    QPushButton *next = offer == Offer::StartGame ? NewGame : NewTurn;
    if (offer == Offer::StartGame)
        setDefault(NewGame, true);
    // While the keys were in flight the player went to another control on
    // purpose: the next Space is meant for it.
    if (focusWidget())
        return;
    // Drawn with the keyboard's focus frame: the player goes on by keys.
    setAttribute(Qt::WA_KeyboardFocusChange);
    next->setFocus();
}

void Window1::GetAWord()
{
    const Maintenance *wordList = Maintenance::instance();
    const WordRows &words = wordList->words();
    const qsizetype row = wordDraw.draw(words, wordList->wordsRevision(), Module1::Low, Module1::High, *Module1::R);
    if (row >= 0)
        Module1::FullString = Marquee::Append(std::move(Module1::FullString), words.word(row));
}

void Window1::ShowString()
{
    Module1::FullString = Marquee::Step(Module1::FullString);
    PlayString->setText(Marquee::Visible(Module1::FullString));
    GetAWord();
}

void Window1::SpeedTimer_Action()
{
    ShowString();
}

void Window1::ThisWord_TextChange()
{
    Enter->setEnabled(true);
    setDefault(Enter, true);
}

void Window1::Enter_Action()
{
    Module1::MyWord = u' ' + ThisWord->text() + u' ';
    Module1::MyWordLen = Len(Module1::MyWord);
    CheckWord();
    ThisWord->clear();
    Enter->setEnabled(false);
}

void Window1::CheckWord()
{
    const qint32 position = Marquee::Find(Module1::FullString, Module1::MyWord);
    if (position == 0)
        return;
    Sounds::PlayIfSoundOn(Sounds::Laser);
    Module1::WordCount += 1;
    NWords->setText(Str(Module1::WordCount));
    Module1::NumberPoints += Marquee::Points(Module1::MyWordLen);
    NPoints->setText(Str(Module1::NumberPoints));
    Module1::TotalPoints += Marquee::Points(Module1::MyWordLen);
    TPoints->setText(Str(Module1::TotalPoints));
    Module1::FullString = Marquee::Cut(Module1::FullString, position, Module1::MyWordLen);
    PlayString->setText(Marquee::Visible(Module1::FullString));
}

void Window1::NewGame_Action()
{
    Initialize();
    beginTurn(1);
}

void Window1::NewTurn_Action()
{
    InitializeSome();
    beginTurn(Module1::NoTurn + 1);
}

// Shows the turn's number and its seconds, starts the countdown and the
// marquee, and hands the player the entry field.
void Window1::beginTurn(qint32 turn)
{
    Module1::NoTurn = turn;
    TurnNo->setText(Str(Module1::NoTurn));
    TimeDisplay->setText(Str(Module1::Seconds));
    showState(GameState::Playing);
}

void Window1::EndGame_Action()
{
    Initialize();
}

void Window1::TurnTimer_Action()
{
    Module1::Seconds -= 1;
    TimeDisplay->setText(Str(Module1::Seconds));
    if (Module1::Seconds != 0)
        return;

    Sounds::PlayIfSoundOn(Sounds::Microwave);
    if (Module1::NoTurn != TurnsInAGame) {
        showState(GameState::BetweenTurns);
        return;
    }
    showState(GameState::GameOver);
    if (GameScores::instance()->totalQualifies(Module1::TotalPoints)) {
        Congratulations *entry = Congratulations::instance();
        connect(entry, &Congratulations::entered, this, &Window1::takeBackTheKeyboard, Qt::UniqueConnection);
        entry->offerEntry(Module1::TotalPoints);
        Sounds::PlayIfSoundOn(Sounds::OK3);
    }
}

void Window1::getPlist()
{
    // A missing file is written with the defaults once; should it be missing
    // still, or unreadable, the game starts as a first run does, and a file
    // that could not be read is kept as it is.
    const LoadedLines loaded = LoadTextLines(PreferencesFile(QLatin1String(SettingsFile::FileName)),
                                             SettingsFile::LineCount, SettingsFile::defaultLines());
    mayOverwritePlist = loaded.mayOverwrite;

    const SettingsFile::Choices choices = SettingsFile::read(loaded.lines);
    Module1::SoundFlag = choices.soundOn;
    MenuBar1::instance()->markSound(choices.soundOn);
    GroupBox1->setCheckedId(choices.wordLength);
    GroupBox2->setCheckedId(choices.speed);
    GroupBox3->setCheckedId(choices.turnLength);
}

void Window1::savePlist()
{
    SettingsFile::Choices choices;
    choices.soundOn = Module1::SoundFlag;
    choices.wordLength = GroupBox1->checkedId();
    choices.speed = GroupBox2->checkedId();
    choices.turnLength = GroupBox3->checkedId();
    const QString path = PreferencesFile(QLatin1String(SettingsFile::FileName));
    // Saved as the game ends: the player is told before it does.
    SaveNotice(QStringLiteral("The settings"))
        .save(path, mayOverwritePlist,
              [&](QString *whyNot) { return WriteTextLines(path, SettingsFile::write(choices), whyNot); }, this);
}
