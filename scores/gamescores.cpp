#include "gamescores.h"

#include "controls.h"
#include "rulevalidator.h"
#include "scoresfile.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <cmath>

namespace {

QTableWidgetItem *newCell(const QString &text, bool editable)
{
    auto *cell = new QTableWidgetItem(text);
    cell->setTextAlignment(Qt::AlignCenter);
    if (!editable)
        cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
    return cell;
}

// A name is edited under the name entry's rule: the editor takes only what
// that field would take, and starts from the cell's name as that field would
// hold it.
class NameEditing : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *field = qobject_cast<QLineEdit *>(editor))
            field->setValidator(new RuleValidator(IsPlayerName, field));
        return editor;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        if (auto *field = qobject_cast<QLineEdit *>(editor))
            field->setText(PlayerName(index.data(Qt::EditRole).toString()));
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }
};

} // namespace

GameScores::GameScores() : saveNotice(QStringLiteral("The high scores"))
{
    setObjectName(QStringLiteral("GameScores"));
    setWindowSettings(QStringLiteral("High Scores"), 219, 288, NoButtons);
    const QFont bold = boldFont(this);

    HighScores = place(new QTableWidget(0, 2, this), "HighScores", {20, 20, 179, 177});
    HighScores->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Score")});
    HighScores->verticalHeader()->hide();
    HighScores->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HighScores->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HighScores->setSelectionMode(QAbstractItemView::SingleSelection);
    // A name is edited only on purpose: a double click, or the platform's edit
    // key (F2). Never the first letter typed into a freshly shown window, nor
    // Return, which follows typing and would open the cell that a typed letter
    // or Space has just selected.
    HighScores->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    HighScores->setItemDelegateForColumn(NameColumn, new NameEditing(HighScores));
    // Tab leaves the table for the buttons, as in any window.
    HighScores->setTabKeyNavigation(false);
    // Only sortScores reorders rows: which entry is the tenth must not change
    // with a click on a heading.
    HighScores->horizontalHeader()->setSectionsClickable(false);
    HighScores->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    HighScores->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fitColumnsAndRows();

    HideScores = button(this, "HideScores", {59, 214, 100, 20}, QStringLiteral("Hide Scores"));
    HideScores->setFont(bold);
    ClearScores = button(this, "ClearScores", {59, 248, 100, 20}, QStringLiteral("Clear Scores"));
    ClearScores->setFont(bold);

    connect(HighScores, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem *cell) { HighScores_CellTextChange(cell->row(), cell->column()); });
    connect(HideScores, &QPushButton::clicked, this, &GameScores::HideScores_Action);
    connect(ClearScores, &QPushButton::clicked, this, &GameScores::ClearScores_Action);
}

// A close request from the window manager is refused; the program's own
// closing (at Quit) goes through.
void GameScores::closeEvent(QCloseEvent *event)
{
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    SingleWindow::closeEvent(event);
}

// Escape hides the window, as "Hide Scores" does. A name being edited takes
// its Escape itself, to drop the edit.
void GameScores::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        HideScores_Action();
        return;
    }
    SingleWindow::keyPressEvent(event);
}

// The two columns share the table's width 65 to 35, and ten rows fill its
// height below the headings, so no scroll bar is ever needed.
void GameScores::fitColumnsAndRows()
{
    HighScores->ensurePolished();
    const QRect inside = HighScores->contentsRect();
    const int nameWidth = int(std::lround(inside.width() * 0.65));
    HighScores->setColumnWidth(NameColumn, nameWidth);
    HighScores->setColumnWidth(ScoreColumn, inside.width() - nameWidth);

    QHeaderView *rowHeader = HighScores->verticalHeader();
    const int headingHeight = HighScores->horizontalHeader()->sizeHint().height();
    rowHeader->setMinimumSectionSize(1);
    rowHeader->setDefaultSectionSize(int((inside.height() - headingHeight) / ScoreTableRows));
}

void GameScores::Event_Open()
{
    getScoresPlist();
}

void GameScores::getScoresPlist()
{
    const LoadedScores loaded = LoadScoresFile(ScoresFilePath());
    mayOverwriteFile = loaded.mayOverwrite;
    setRows(loaded.rows);
}

void GameScores::saveScoresPlist()
{
    const QString path = ScoresFilePath();
    saveNotice.save(path, mayOverwriteFile, [&](QString *whyNot) { return SaveScoresFile(path, rows(), whyNot); },
                    this);
}

void GameScores::sortScores()
{
    QList<ScoreEntry> sorted = rows();
    SortScores(sorted);
    setRows(sorted);
}

void GameScores::HighScores_CellTextChange(int, int)
{
    saveScoresPlist();
}

void GameScores::HideScores_Action()
{
    Hide();
}

void GameScores::ClearScores_Action()
{
    QMessageBox confirm(QMessageBox::Warning, QString(),
                        QStringLiteral("Last chance - I'm going to clear the scores!"),
                        QMessageBox::Ok | QMessageBox::Cancel, this);
    confirm.setDefaultButton(QMessageBox::Cancel);
    if (confirm.exec() != QMessageBox::Ok)
        return;
    setRows(QList<ScoreEntry>(ScoreTableRows, ScoreEntry{QString(), QStringLiteral("0")}));
    saveScoresPlist();
}

int GameScores::AddRow(const QString &name)
{
    const QSignalBlocker quiet(HighScores);
    const int row = HighScores->rowCount();
    HighScores->insertRow(row);
    HighScores->setItem(row, NameColumn, newCell(name, true));
    HighScores->setItem(row, ScoreColumn, newCell(QString(), false));
    return row;
}

QString GameScores::Cell(int row, int column) const
{
    const QTableWidgetItem *cell = HighScores->item(row, column);
    return cell ? cell->text() : QString();
}

void GameScores::setCell(int row, int column, const QString &text)
{
    const QSignalBlocker quiet(HighScores);
    HighScores->item(row, column)->setText(text);
}

void GameScores::RemoveRow(int row)
{
    HighScores->removeRow(row);
}

bool GameScores::totalQualifies(qint32 total) const
{
    return TotalQualifies(Cell(ScoreTableRows - 1, ScoreColumn), total);
}

QList<ScoreEntry> GameScores::rows() const
{
    QList<ScoreEntry> entries;
    for (int row = 0; row < HighScores->rowCount(); ++row)
        entries.append({Cell(row, NameColumn), Cell(row, ScoreColumn)});
    return entries;
}

void GameScores::setRows(const QList<ScoreEntry> &entries)
{
    while (HighScores->rowCount() < entries.size())
        AddRow(QString());
    for (int row = 0; row < entries.size(); ++row) {
        setCell(row, NameColumn, entries[row].name);
        setCell(row, ScoreColumn, entries[row].score);
    }
}
