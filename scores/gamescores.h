#pragma once

#include "savenotice.h"
#include "scoretable.h"
#include "singlewindow.h"

class QPushButton;
class QTableWidget;

// The "High Scores" window: the ten best games, best first, kept in the scores
// file. Nothing but the program closes it; hiding keeps its table and its
// place.
class GameScores : public SingleWindow<QWidget>
{
    Q_OBJECT

public:
    GameScores();
    static GameScores *instance() { return windowInstance<GameScores>(); }

    enum Column { NameColumn = 0, ScoreColumn = 1 };

    QTableWidget *HighScores;
    QPushButton *HideScores;
    QPushButton *ClearScores;

    void HighScores_CellTextChange(int row, int column);
    void HideScores_Action();
    void ClearScores_Action();
    void Event_Open() override;

    void getScoresPlist();
    void saveScoresPlist();
    void sortScores();

    // The rows of HighScores as the name entry reaches them. AddRow returns the
    // index of the row it added. Cells set here are not edits: they save nothing.
    int AddRow(const QString &name);
    QString Cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);
    void RemoveRow(int row);

    // Whether a finished game's total beats the tenth score of the table.
    bool totalQualifies(qint32 total) const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QList<ScoreEntry> rows() const;
    // Fills the first rows from `entries`, adding rows as needed; saves nothing.
    void setRows(const QList<ScoreEntry> &rows);
    void fitColumnsAndRows();

    // False once a scores file was found that could not be read: it is kept.
    bool mayOverwriteFile = true;
    SaveNotice saveNotice;
};
