// The High Scores window shows the ten rows of the scores file in file order,
// lets the names (never the scores) be edited in place, only on purpose, and
// saves every change, clears only when the player confirms, refuses a close
// request, and keeps ten rows whatever becomes of the file.
#include "app.h"
#include "files.h"
#include "gamescores.h"
#include "savenotice.h"
#include "scoresfile.h"
#include "scorefiles.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <sys/resource.h>
#include <unistd.h>

// Drives the one High Scores window through GameScores::instance(), which each test calls only
// after writing the scores file it wants, so that file decides the table. init gives every test a
// fresh preferences folder, and cleanup resets the program before dropping it, so the next
// instance() builds a new window from the next test's file. Tests act as the player would, by
// clicks, keys, the clipboard or a close event, or call the window's cell and save methods
// directly. They then compare the table's two columns and the file's bytes. Notices are gathered
// by a TestSupport::MessageBoxes object, and the clear confirmation is answered from a
// whenModalShows callback.
class tst_GameScores : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstRunShowsTenBlankRows();
    void loadsTheFileInItsOrder();
    void showScoresBringsBackTheSameTable();
    void clearScores_data();
    void clearScores();
    void inPlaceEditReachesTheFile_data();
    void inPlaceEditReachesTheFile();
    void pastedNameKeepsEveryScore_data();
    void pastedNameKeepsEveryScore();
    void scoresCannotBeEdited();
    void keysIntoAFreshWindowChangeNothing();
    void editStartsOnlyOnPurpose_data();
    void editStartsOnlyOnPurpose();
    void tabReachesTheButtonsEscapeHides();
    void closeRequestKeepsTheWindow();
    void unusableFileKeepsTenRows_data();
    void unusableFileKeepsTenRows();
    void unreadableFileIsNotReplaced_data();
    void unreadableFileIsNotReplaced();
    void failedSaveIsToldOnce();

private:
    // Made anew in init and dropped in cleanup; file() and path() name places inside the fresh
    // folder, where the tests write the scores file the window reads.
    std::unique_ptr<TestSupport::FreshPreferences> preferences;
};

// Reads one column through the window's Cell accessor, row by row, so comparing with a ten-item
// list also checks that the table has exactly ten rows.
static QStringList column(GameScores *scores, int column)
{
    QStringList cells;
    for (int row = 0; row < scores->HighScores->rowCount(); ++row)
        cells << scores->Cell(row, column);
    return cells;
}

void tst_GameScores::init()
{
    preferences = std::make_unique<TestSupport::FreshPreferences>();
}

void tst_GameScores::cleanup()
{
    // The reset comes first, so the next test's instance() call builds a new window instead of
    // handing back this one.
    TestSupport::resetProgram();
    preferences.reset();
}

void tst_GameScores::firstRunShowsTenBlankRows()
{
    GameScores *scores = GameScores::instance();
    QVERIFY(TestSupport::waitForWindowExposed(scores));
    // With no scores file, a file of ten lines is made, each a single blank as name, a TAB and 0,
    // and the table shows the same rows.
    QCOMPARE(fileContents(preferences->file(ScoresFileName)), QByteArray(" \t0\n").repeated(10));
    QCOMPARE(column(scores, GameScores::NameColumn), QStringList(10, " "));
    QCOMPARE(column(scores, GameScores::ScoreColumn), QStringList(10, "0"));
    // Every score is 0, so a total of 1 is strictly above the tenth score and qualifies, while 0
    // is not.
    QVERIFY(scores->totalQualifies(1));
    QVERIFY(!scores->totalQualifies(0));

    // The two columns fill the table 65 to 35, and all ten rows fit under the
    // headings without a scroll bar.
    QTableWidget *table = scores->HighScores;
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Name"));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Score"));
    const int width = table->viewport()->width();
    // The two widths add up to the viewport exactly.
    QCOMPARE(table->columnWidth(0) + table->columnWidth(1), width);
    // The name column may be off by one pixel of rounding: for a 401-pixel viewport, 0.65 × 401 =
    // 260.65, so 260 or 261 passes.
    QVERIFY(qAbs(table->columnWidth(0) - 0.65 * width) <= 1);
    // Row 9's bottom edge lies inside the viewport, so the tenth row shows whole.
    QVERIFY(table->rowViewportPosition(9) + table->rowHeight(9) <= table->viewport()->height());
    QVERIFY(!table->horizontalScrollBar()->isVisible() && !table->verticalScrollBar()->isVisible());
    QCOMPARE(table->item(0, 0)->textAlignment(), int(Qt::AlignCenter));
    QCOMPARE(table->item(0, 1)->textAlignment(), int(Qt::AlignCenter));
}

void tst_GameScores::loadsTheFileInItsOrder()
{
    // Three lines, lowest score first: the other seven rows come up empty, and nothing is sorted.
    QVERIFY(writeFile(preferences->file(ScoresFileName), "Lo\t1\nMid\t50\nHi\t99\n"));
    GameScores *scores = GameScores::instance();
    QVERIFY(TestSupport::waitForWindowExposed(scores));
    // A click on a heading reorders nothing: row 9 stays the tenth score.
    QHeaderView *headings = scores->HighScores->horizontalHeader();
    // The click lands 5 pixels inside the Score heading, halfway down; a table that sorted on it
    // would move Hi to the top.
    QTest::mouseClick(headings->viewport(), Qt::LeftButton, {},
                      QPoint(headings->sectionViewportPosition(1) + 5, headings->height() / 2));
    QCOMPARE(column(scores, GameScores::NameColumn), QStringList({"Lo", "Mid", "Hi"}) + QStringList(7, ""));
    QCOMPARE(column(scores, GameScores::ScoreColumn), QStringList({"1", "50", "99"}) + QStringList(7, ""));
    // Row 9 is empty, and an empty score counts as 0, so a total of 1 qualifies.
    QVERIFY(scores->totalQualifies(1));
}

void tst_GameScores::showScoresBringsBackTheSameTable()
{
    QVERIFY(writeFile(preferences->file(ScoresFileName), SomeScores));
    GameScores *scores = GameScores::instance();
    // Hide Scores only hides the window: the later instance() call returns the same object.
    QTest::mouseClick(scores->HideScores, Qt::LeftButton);
    QVERIFY(scores->isHidden());

    App app;
    // The action returns false here; the window it brings back is the same object, visible again,
    // with the table and the file unchanged.
    QVERIFY(!app._HighScoresShow_Action());
    QCOMPARE(GameScores::instance(), scores);
    QVERIFY(scores->isVisible());
    QCOMPARE(column(scores, GameScores::NameColumn).first(), QStringLiteral("Ann"));
    QCOMPARE(fileContents(preferences->file(ScoresFileName)), SomeScores);
}

void tst_GameScores::clearScores_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("clears");
    QTest::newRow("OK clears") << "OK" << true;
    QTest::newRow("Cancel keeps") << "Cancel" << false;
    // Return presses Cancel because the box's default button is Cancel, as the callback checks.
    QTest::newRow("Return presses Cancel") << "Return" << false;
    QTest::newRow("Escape keeps") << "Escape" << false;
}

void tst_GameScores::clearScores()
{
    QFETCH(QString, answer);
    QFETCH(bool, clears);
    QVERIFY(writeFile(preferences->file(ScoresFileName), SomeScores));
    GameScores *scores = GameScores::instance();
    QVERIFY(TestSupport::waitForWindowExposed(scores));

    QString text;
    QString title = QStringLiteral("unset");
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    TestSupport::ModalWatchdog watchdog;
    // The callback runs once the modal box shows, while the Clear Scores click is still inside it.
    // It records the text, title and icon for the checks after the click, then gives the row's
    // answer.
    TestSupport::whenModalShows([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        QCOMPARE(box->standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(static_cast<QAbstractButton *>(box->defaultButton()), box->button(QMessageBox::Cancel));
        if (answer == "OK")
            box->button(QMessageBox::Ok)->click();
        else if (answer == "Cancel")
            box->button(QMessageBox::Cancel)->click();
        else
            QTest::keyClick(box, answer == "Return" ? Qt::Key_Return : Qt::Key_Escape);
    });
    // Once this returns, the box has been answered, so the recorded text, title and icon can be
    // checked.
    QTest::mouseClick(scores->ClearScores, Qt::LeftButton);

    QCOMPARE(text, QStringLiteral("Last chance - I'm going to clear the scores!"));
    QCOMPARE(title, QString());
    QCOMPARE(icon, QMessageBox::Warning);
    if (clears) {
        QCOMPARE(column(scores, GameScores::NameColumn), QStringList(10, ""));
        QCOMPARE(column(scores, GameScores::ScoreColumn), QStringList(10, "0"));
        // Cleared names are empty, unlike the single blank of a first run, while each score is
        // written as 0.
        QCOMPARE(fileContents(preferences->file(ScoresFileName)), QByteArray("\t0\n").repeated(10));
    } else {
        QCOMPARE(column(scores, GameScores::NameColumn).first(), QStringLiteral("Ann"));
        QCOMPARE(fileContents(preferences->file(ScoresFileName)), SomeScores);
    }
}

void tst_GameScores::inPlaceEditReachesTheFile_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("a new name") << "Zed" << "Zed";
    // The name entry's rule: other keys are refused, as is an eleventh letter.
    QTest::newRow("only letters and digits, the first ten") << "J. O'Brien-Smith 2nd" << "JOBrienSmi";
}

void tst_GameScores::inPlaceEditReachesTheFile()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QVERIFY(writeFile(preferences->file(ScoresFileName), SomeScores));
    GameScores *scores = GameScores::instance();
    // The window must be active, not only exposed, so the editor can take keyboard focus; that
    // focus is how the line edit is found.
    QVERIFY(TestSupport::waitForWindowActive(scores));

    QTableWidget *table = scores->HighScores;
    table->editItem(table->item(2, 0));
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    // Selecting all makes the typed text replace Cy instead of adding to it.
    editor->selectAll();
    QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key_Return);

    // The cell is waited for because the edit lands later. In the second row, only the first ten
    // letters and digits, JOBrienSmi, reach row 2.
    WAIT_COMPARE(scores->Cell(2, 0), stored);
    QByteArray expected = SomeScores;
    // Only Cy's line changes in the expected file, and its score 70 stays beside the new name.
    expected.replace("Cy\t70", stored.toUtf8() + "\t70");
    QCOMPARE(fileContents(preferences->file(ScoresFileName)), expected);
}

void tst_GameScores::pastedNameKeepsEveryScore_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    // As much as the editor holds: 32,767 characters of two or three bytes
    // each make a line longer than the reader takes.
    const QString twoBytes(32767, u'\u0436');
    // 32,767 characters of two bytes make 65,534 bytes. The 40,000 three-byte characters are more
    // than the editor takes, and at 32,767 they make 98,301 bytes.
    const QString threeBytes(40000, u'\u5b57');
    // None of the pasted characters is an ASCII letter or digit, and the row shows its old name
    // afterwards.
    QTest::newRow("2-byte script over a name") << twoBytes << 2 << "Cy";
    QTest::newRow("3-byte script over a name") << threeBytes << 2 << "Cy";
    // Row 9 holds Jo Ann, whose blank breaks the name rule; after the paste, the row shows JoAnn.
    QTest::newRow("2-byte script over a name that breaks the rule") << twoBytes << 9 << "JoAnn";
    QTest::newRow("3-byte script over a name that breaks the rule") << threeBytes << 9 << "JoAnn";
}

// A long text pasted into a name and entered, then the game started again:
// every score is still there.
void tst_GameScores::pastedNameKeepsEveryScore()
{
    QFETCH(QString, pasted);
    QFETCH(int, row);
    QFETCH(QString, name);
    QByteArray scoresFile = SomeScores;
    scoresFile.replace("Jo\t5", "Jo Ann\t5");
    QVERIFY(writeFile(preferences->file(ScoresFileName), scoresFile));
    GameScores *scores = GameScores::instance();
    scores->Show();
    QVERIFY(TestSupport::waitForWindowActive(scores));
    TestSupport::MessageBoxes boxes;

    QTableWidget *table = scores->HighScores;
    // A single click only chooses the name cell; F2 then opens its editor, as the player would.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(row, 0)).center());
    QTest::keyClick(table, Qt::Key_F2);
    // A QPointer turns null once the editor is deleted, which lets the wait below tell that the
    // editor has gone.
    QPointer<QLineEdit> editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    QApplication::clipboard()->setText(pasted);
    // Ctrl+A selects the whole name, so the paste replaces it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Return);
    // The edit is entered from the event loop, and the editor then goes.
    WAIT_VERIFY(editor.isNull());
    QCOMPARE(scores->Cell(row, 0), name);

    // Resetting and asking for the window again reads the saved file back as a new run would, so
    // the columns below are what the file yields.
    TestSupport::resetProgram();
    scores = GameScores::instance();
    QStringList names{"Ann", "Bob", "Cy", "Dee", "Ed", "Flo", "Gus", "Hal", "Ida", "Jo Ann"};
    names[row] = name;
    QCOMPARE(column(scores, GameScores::NameColumn), names);
    QCOMPARE(column(scores, GameScores::ScoreColumn),
             QStringList({"90", "80", "70", "60", "50", "40", "30", "20", "10", "5"}));
    // No box was shown, so no save was reported as failed.
    QVERIFY(boxes.texts.isEmpty());
}

void tst_GameScores::scoresCannotBeEdited()
{
    GameScores *scores = GameScores::instance();
    QVERIFY(TestSupport::waitForWindowActive(scores));
    QTableWidget *table = scores->HighScores;
    // Row 4's score cell is chosen; neither F2 nor the typed digits opens an editor there, so
    // focus stays on the table.
    table->setCurrentCell(4, 1);
    QTest::keyClick(table, Qt::Key_F2);
    QTest::keyClicks(table, "999");
    QVERIFY(!qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    QCOMPARE(scores->Cell(4, 1), QStringLiteral("0"));
}

// Letters, Space and Return typed into the window as it comes up (after a
// name entry, say) reach no name and no file.
void tst_GameScores::keysIntoAFreshWindowChangeNothing()
{
    QVERIFY(writeFile(preferences->file(ScoresFileName), SomeScores));
    GameScores *scores = GameScores::instance();
    scores->Show();
    QVERIFY(TestSupport::waitForWindowActive(scores));
    QWidget *focus = QApplication::focusWidget();
    QCOMPARE(focus, scores->HighScores);
    // The letters include a blank and are followed by Return. The second round goes to whatever
    // has focus by then, so an editor opened by the first round would take the zz.
    QTest::keyClicks(focus, QStringLiteral("oops b"));
    QTest::keyClick(focus, Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("zz"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QCOMPARE(QApplication::focusWidget(), scores->HighScores); // no editor open
    QCOMPARE(column(scores, GameScores::NameColumn),
             QStringList({"Ann", "Bob", "Cy", "Dee", "Ed", "Flo", "Gus", "Hal", "Ida", "Jo"}));
    QCOMPARE(fileContents(preferences->file(ScoresFileName)), SomeScores);
}

void tst_GameScores::editStartsOnlyOnPurpose_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("finish");
    QTest::newRow("F2 on a chosen name") << "F2" << "Return";
    QTest::newRow("double click") << "double click" << "Return";
    QTest::newRow("Escape cancels") << "F2" << "Escape";
}

void tst_GameScores::editStartsOnlyOnPurpose()
{
    QFETCH(QString, start);
    QFETCH(QString, finish);
    QVERIFY(writeFile(preferences->file(ScoresFileName), SomeScores));
    GameScores *scores = GameScores::instance();
    scores->Show();
    QVERIFY(TestSupport::waitForWindowActive(scores));
    QTableWidget *table = scores->HighScores;
    // The centre of row 2's name cell, which holds Cy.
    const QPoint cell = table->visualItemRect(table->item(2, 0)).center();
    // This first click only chooses the cell; the second click of a double click, or F2, then
    // starts the edit.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell);
    if (start == u"double click")
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell);
    else
        QTest::keyClick(table, Qt::Key_F2);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    // The text is set directly, so the typed-name rule plays no part in this test.
    editor->setText(QStringLiteral("Zed"));
    QTest::keyClick(editor, finish == u"Escape" ? Qt::Key_Escape : Qt::Key_Return);

    QByteArray expected = SomeScores;
    if (finish == u"Return")
        expected.replace("Cy\t70", "Zed\t70");
    // Closing the editor gives focus back to the table later, from the event loop, so it is waited
    // for.
    WAIT_COMPARE(QApplication::focusWidget(), table);
    QVERIFY(scores->isVisible()); // the Escape was the edit's
    QCOMPARE(scores->Cell(2, 0), finish == u"Return" ? QStringLiteral("Zed") : QStringLiteral("Cy"));
    QCOMPARE(fileContents(preferences->file(ScoresFileName)), expected);
}

// By keyboard: Tab and Shift+Tab go from the table to its buttons and round,
// and no Tab walks the table's cells; Escape hides the window as "Hide
// Scores" does, and it comes back with the same table.
void tst_GameScores::tabReachesTheButtonsEscapeHides()
{
    QVERIFY(writeFile(preferences->file(ScoresFileName), SomeScores));
    GameScores *scores = GameScores::instance();
    scores->Show();
    QVERIFY(TestSupport::waitForWindowActive(scores));
    QCOMPARE(QApplication::focusWidget(), scores->HighScores);
    QList<QWidget *> visited;
    // Three plain Tabs, one with Control, then three with Shift. Ctrl+Tab from the table leaves
    // focus where it is, which is why the table is listed twice in a row below.
    for (const Qt::KeyboardModifier modifier : {Qt::NoModifier, Qt::NoModifier, Qt::NoModifier, Qt::ControlModifier,
                                                Qt::ShiftModifier, Qt::ShiftModifier, Qt::ShiftModifier}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifier);
        visited << QApplication::focusWidget();
    }
    QCOMPARE(visited, QList<QWidget *>({scores->HideScores, scores->ClearScores, scores->HighScores,
                                       scores->HighScores, scores->ClearScores, scores->HideScores,
                                       scores->HighScores}));
    // No Tab moved the table's current cell off the first name.
    QCOMPARE(scores->HighScores->currentIndex(), scores->HighScores->model()->index(0, 0));

    // Escape on the table hides the window, and Show brings it back with the same rows while the
    // file stays as it was.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(scores->isHidden());
    scores->Show();
    QCOMPARE(column(scores, GameScores::NameColumn),
             QStringList({"Ann", "Bob", "Cy", "Dee", "Ed", "Flo", "Gus", "Hal", "Ida", "Jo"}));
    QCOMPARE(fileContents(preferences->file(ScoresFileName)), SomeScores);
}

// A close request from outside (the window manager's) leaves the same window
// on screen with its table; only the program closes it.
void tst_GameScores::closeRequestKeepsTheWindow()
{
    QVERIFY(writeFile(preferences->file(ScoresFileName), SomeScores));
    GameScores *scores = GameScores::instance();
    scores->Show();
    QVERIFY(TestSupport::waitForWindowExposed(scores));
    QCloseEvent request;
    // The event is marked as spontaneous and handed straight to the window by notify, as a window
    // manager's request would be, without going through close().
    QSpontaneKeyEvent::setSpontaneous(&request);
    qApp->notify(scores, &request); // as delivered from the window system

    // An event left unaccepted means the window refused to close.
    QVERIFY(!request.isAccepted());
    QVERIFY(scores->isVisible());
    // The window is still registered, and instance() gives that same object, not a new one.
    QCOMPARE(WindowRegistry::find<GameScores>(), scores);
    QCOMPARE(GameScores::instance(), scores);
    QCOMPARE(column(scores, GameScores::NameColumn).first(), QStringLiteral("Ann"));
    QCOMPARE(fileContents(preferences->file(ScoresFileName)), SomeScores);
}

void tst_GameScores::unusableFileKeepsTenRows_data()
{
    QTest::addColumn<bool>("folderIsAFile");
    QTest::newRow("the Preferences folder cannot be made") << true;
    QTest::newRow("a folder stands where the scores file goes") << false;
}

// No file can be made, read or written: the table still has its ten rows and
// takes entries, and nothing fails.
void tst_GameScores::unusableFileKeepsTenRows()
{
    QFETCH(bool, folderIsAFile);
    if (folderIsAFile) {
        QVERIFY(writeFile(preferences->file("plainfile"), "not a folder"));
        // The config folder now names a plain file, so no folder can be made under it.
        qputenv("XDG_CONFIG_HOME", preferences->file("plainfile").toLocal8Bit());
    } else {
        // A folder takes the scores file's name, so that file can be neither read nor written.
        QVERIFY(QDir(preferences->path()).mkdir(ScoresFileName));
    }
    GameScores *scores = GameScores::instance();
    QCOMPARE(scores->HighScores->rowCount(), 10);
    QVERIFY(scores->totalQualifies(1));

    TestSupport::MessageBoxes boxes;
    // A new entry is added the way a finished game adds one. Row 10 gets the name and a score of
    // 40, and the sort lifts 40 above the zeros to row 0. The save then runs, and removing the
    // extra row leaves ten.
    const int row = scores->AddRow(QStringLiteral("Ann"));
    scores->setCell(row, GameScores::ScoreColumn, QStringLiteral("40"));
    scores->sortScores();
    scores->saveScoresPlist();
    scores->RemoveRow(10);
    QCOMPARE(scores->HighScores->rowCount(), 10);
    QCOMPARE(scores->Cell(0, GameScores::NameColumn), QStringLiteral("Ann"));
    // The player is told, naming the file.
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().contains(ScoresFilePath()), qPrintable(boxes.texts.first()));
}

void tst_GameScores::unreadableFileIsNotReplaced_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("readable");
    // Root reads every file: the overlong line makes the file unreadable to
    // the game for every user, so the guard is tested wherever the tests run.
    QTest::newRow("no read permission") << SomeScores << false;
    // Ann's line is good, but the next line is MaxLineBytes + 1 bytes of x, one byte too long. The
    // table then shows all zeros, so Ann's 90 is not used either.
    QTest::newRow("a line over the longest allowed")
        << "Ann\t90\n" + QByteArray(MaxLineBytes + 1, 'x') + '\n' + SomeScores << true;
}

void tst_GameScores::unreadableFileIsNotReplaced()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, readable);
    if (!readable && geteuid() == 0)
        QSKIP("every file is readable to root");
    const QString path = preferences->file(ScoresFileName);
    QVERIFY(writeFile(path, contents));
    // Only the owner's write bit is left, so the file cannot be read but could still be written
    // over.
    if (!readable)
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    GameScores *scores = GameScores::instance();
    // Either way the table comes up with ten scores of 0, not with the file's contents.
    QCOMPARE(column(scores, GameScores::ScoreColumn), QStringList(10, "0"));

    TestSupport::MessageBoxes boxes;
    // A name is set and its change handler called, the two steps an edit ends in. The save that
    // follows must leave the unreadable file as it was.
    scores->setCell(0, GameScores::NameColumn, QStringLiteral("Zed"));
    scores->HighScores_CellTextChange(0, GameScores::NameColumn);
    // Read permission is given back so the test can compare the bytes.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(fileContents(path), contents);
    // Exactly one notice, built from the window's subject, the path and the UnreadableFileKept
    // reason.
    QCOMPARE(boxes.texts,
             QStringList{SaveNotice::message(QStringLiteral("The high scores"), path, UnreadableFileKept())});
}

// A save that fails (here a full disk: no file may grow past 64 bytes) tells
// the player, once: the next failures of the file are not told again until a
// save of it has gone through. The file keeps what it held, the table what was
// entered.
void tst_GameScores::failedSaveIsToldOnce()
{
    const QString path = preferences->file(ScoresFileName);
    QVERIFY(writeFile(path, SomeScores));
    GameScores *scores = GameScores::instance();
    TestSupport::MessageBoxes boxes;
    // Each call sets row 0's name and runs the change handler, so each call tries a save.
    const auto rename = [scores](const QString &name) {
        scores->setCell(0, GameScores::NameColumn, name);
        scores->HighScores_CellTextChange(0, GameScores::NameColumn);
    };
    struct rlimit before;
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
    struct rlimit full = before;
    // RLIMIT_FSIZE caps how large this process may make a file; 64 bytes is less than the ten
    // saved lines take, so each save of the table fails with EFBIG.
    full.rlim_cur = 64;
    // Passing the limit raises SIGXFSZ, whose default action ends the process; ignoring it makes
    // the write fail with EFBIG instead. The old handler is put back at the end.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // true lowers the soft limit to 64 bytes, and false puts back the limits saved in before.
    const auto diskFull = [&](bool isFull) { QCOMPARE(::setrlimit(RLIMIT_FSIZE, isFull ? &full : &before), 0); };

    diskFull(true);
    rename(QStringLiteral("Zed"));
    // This second failure comes before any save has gone through, so it adds no notice.
    rename(QStringLiteral("Zoe"));
    const QByteArray whileFull = fileContents(path);
    const QStringList toldWhileFull = boxes.texts;
    diskFull(false);
    // With room again, the save writes Zia in place of Ann, so the next failure, with Zak, is told
    // again: two notices in all.
    rename(QStringLiteral("Zia"));
    const QByteArray afterwards = fileContents(path);
    diskFull(true);
    rename(QStringLiteral("Zak"));
    diskFull(false);
    std::signal(SIGXFSZ, previousHandler);

    QCOMPARE(whileFull, SomeScores);
    QCOMPARE(toldWhileFull, QStringList{SaveNotice::message(QStringLiteral("The high scores"), path,
                                                            QString::fromLocal8Bit(std::strerror(EFBIG)))});
    QCOMPARE(afterwards, QByteArray(SomeScores).replace("Ann", "Zia"));
    QCOMPARE(boxes.texts.size(), 2);
    // The table keeps Zak even though its save failed, while the file keeps the Zia save.
    QCOMPARE(scores->Cell(0, GameScores::NameColumn), QStringLiteral("Zak"));
    QCOMPARE(fileContents(path), afterwards);
    // Only the scores file is in the folder, so the failed saves left no other file behind.
    QCOMPARE(QDir(preferences->path()).entryList(QDir::Files), QStringList{ScoresFileName});
}

QTEST_MAIN(tst_GameScores)
#include "tst_gamescores.moc"
