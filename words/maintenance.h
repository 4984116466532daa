#pragma once

#include "savenotice.h"
#include "singlewindow.h"

#include <QWidget>

class DefaultButton;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class WordListModel;
class WordRows;

// The word list: loaded from the dictionary file when the window is made (or
// restored from the default word set when there is no file), held in
// `Wordwell` for the whole run and edited by the window's commands. The window
// is made hidden and nothing shows it again.
class Maintenance : public SingleWindow<QWidget>
{
    Q_OBJECT

public:
    Maintenance();
    static Maintenance *instance() { return windowInstance<Maintenance>(); }

    QListView *Wordwell;
    QLabel *StaticText1;
    QLabel *NumWords;
    QPushButton *DeleteWord;
    QPushButton *AddWord;
    QLineEdit *NewWord;
    QPushButton *Default;
    QListView *Wordwell2;
    QFrame *Separator1;
    QPushButton *HideWindow;

    bool Wordwell_CellClick(int row, int column);
    void DeleteWord_Action();
    void AddWord_Action();
    void NewWord_TextChange();
    void Default_Action();
    void HideWindow_Action();

    void Event_Open() override;
    bool visibleWhenMade() const override { return false; }

    void getPlistDictionary();
    void savePlistDictionary();

    // The words, in the order of the rows.
    const WordRows &words() const;
    // Changes whenever the list changes; never the same for two lists.
    quint64 wordsRevision() const;

    QPushButton *defaultButton() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    void bindHandlers();
    void restoreDefaultWordSet();
    void showCount();

    WordListModel *wordModel;
    WordListModel *defaultModel;
    DefaultButton *defaultButtons;
    // False once a dictionary file was found that could not be read: it is kept.
    bool mayOverwriteFile = true;
    SaveNotice saveNotice;
};
