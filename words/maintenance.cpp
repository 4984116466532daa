#include "maintenance.h"

#include "controls.h"
#include "defaultbutton.h"
#include "dictionaryfile.h"
#include "module1.h"
#include "textfunctions.h"
#include "wordlistmodel.h"
#include "yieldpoint.h"

#include <QFrame>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QResource>
#include <QStyledItemDelegate>

namespace {

// A thin line under each row.
class RowLineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setPen(option.palette.color(QPalette::Midlight));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }
};

// The default word set, built into the program uncompressed: its words are
// read where the program holds them, with nothing copied or unpacked.
QByteArray defaultWordSet()
{
    const QResource words(QStringLiteral(":/default-words.txt"));
    return QByteArray::fromRawData(reinterpret_cast<const char *>(words.data()), words.size());
}

QListView *wordList(QWidget *parent, const char *name, const QRect &geometry, const QFont &font)
{
    auto *list = place(new QListView(parent), name, geometry);
    list->setFont(font);
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setItemDelegate(new RowLineDelegate(list));
    return list;
}

} // namespace

Maintenance::Maintenance() : saveNotice(QStringLiteral("The word list"))
{
    setObjectName(QStringLiteral("Maintenance"));
    setWindowSettings(QStringLiteral("Maintenance"), 300, 431, MinimiseBox);
    defaultButtons = new DefaultButton(this);
    wordModel = new WordListModel(this);
    defaultModel = new WordListModel(this);
    defaultModel->setLines(defaultWordSet());
    createControls();
    bindHandlers();
}

void Maintenance::createControls()
{
    QWidget *content = contentArea();
    const QFont plain = content->font();
    content->setFont(boldFont(content));

    // Wordwell gets its rows when the window is first on screen (showEvent).
    Wordwell = wordList(content, "Wordwell", {18, 16, 262, 178}, plain);
    StaticText1 = label(content, "StaticText1", {55, 205, 122, 20}, QStringLiteral("Number of words:"), Qt::AlignLeft);
    NumWords = label(content, "NumWords", {189, 205, 65, 20}, QString(), Qt::AlignLeft);
    DeleteWord = button(content, "DeleteWord", {69, 287, 157, 20}, QStringLiteral("Delete Selected Word"));
    AddWord = button(content, "AddWord", {196, 247, 85, 20}, QStringLiteral("Add Word"));
    NewWord = place(new QLineEdit(content), "NewWord", {18, 247, 166, 22});
    NewWord->setFont(plain);
    Default = button(content, "Default", {62, 357, 176, 20}, QStringLiteral("Use Default Word Set"));
    // It holds the default word set and is never seen: beyond the window's
    // right edge, and hidden, so that showing the window does not lay out its
    // 80,343 rows.
    Wordwell2 = wordList(content, "Wordwell2", {320, 16, 262, 178}, plain);
    Wordwell2->setModel(defaultModel);
    Wordwell2->hide();
    Separator1 = place(new QFrame(content), "Separator1", {22, 329, 251, 10});
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);
    HideWindow = button(content, "HideWindow", {62, 393, 176, 20}, QStringLiteral("Hide this window"));
}

void Maintenance::bindHandlers()
{
    connect(Wordwell, &QListView::clicked, this,
            [this](const QModelIndex &index) { Wordwell_CellClick(index.row(), index.column()); });
    connect(DeleteWord, &QPushButton::clicked, this, &Maintenance::DeleteWord_Action);
    connect(AddWord, &QPushButton::clicked, this, &Maintenance::AddWord_Action);
    connect(NewWord, &QLineEdit::textChanged, this, &Maintenance::NewWord_TextChange);
    connect(Default, &QPushButton::clicked, this, &Maintenance::Default_Action);
    connect(HideWindow, &QPushButton::clicked, this, &Maintenance::HideWindow_Action);
}

const WordRows &Maintenance::words() const
{
    return wordModel->rows();
}

quint64 Maintenance::wordsRevision() const
{
    return wordModel->revision();
}

QPushButton *Maintenance::defaultButton() const
{
    return defaultButtons->current();
}

// A list view lays out all its rows when it is shown. The window is shown and
// at once hidden at start, so Wordwell is given its 80,343 rows only once the
// window is on screen: until then nothing lays them out in vain.
void Maintenance::showEvent(QShowEvent *event)
{
    if (Wordwell->model() != wordModel)
        Wordwell->setModel(wordModel);
    SingleWindow::showEvent(event);
}

void Maintenance::Event_Open()
{
    wordModel->setRows(WordRows());
    getPlistDictionary();
    showCount();
}

void Maintenance::showCount()
{
    Module1::NoWords = wordModel->rowCount();
    NumWords->setText(Format(Module1::NoWords, QStringLiteral("###,###,###")));
}

void Maintenance::getPlistDictionary()
{
    WordRows words;
    switch (ReadDictionary(DictionaryFile(), &words)) {
    case DictionaryRead::Read:
        wordModel->setRows(words);
        break;
    case DictionaryRead::Missing:
        Default->click();
        break;
    case DictionaryRead::Unreadable:
        // The game still needs words; the file is left as it is for the run.
        mayOverwriteFile = false;
        restoreDefaultWordSet();
        break;
    }
}

void Maintenance::savePlistDictionary()
{
    const QString path = DictionaryFile();
    saveNotice.save(path, mayOverwriteFile,
                    [&](QString *whyNot) { return WriteDictionary(path, wordModel->rows(), whyNot); }, this);
}

void Maintenance::restoreDefaultWordSet()
{
    // Wordwell2's rows are the lines of the default word set: they are copied
    // into Wordwell one by one, in their stored order, reading the same text.
    YieldPoint yieldPoint;
    wordModel->setRows(WordRows::fromLines(defaultModel->lines(), [&yieldPoint] { yieldPoint.pass(); }));
}

void Maintenance::Default_Action()
{
    restoreDefaultWordSet();
    showCount();
    savePlistDictionary();
}

void Maintenance::AddWord_Action()
{
    const QString word = NewWord->text();
    // A word the file cannot hold as one line (pasted or set with a line
    // break in it) would cut the list short or make every later save fail.
    if (!FitsTheWordList(word))
        return;
    wordModel->appendWord(word);
    showCount();
    NewWord->clear();
    defaultButtons->set(AddWord, false);
    wordModel->sortWords();
    savePlistDictionary();
}

void Maintenance::DeleteWord_Action()
{
    const QItemSelectionModel *selection = Wordwell->selectionModel();
    const QModelIndexList selected = selection ? selection->selectedRows() : QModelIndexList();
    if (selected.isEmpty())
        return;
    wordModel->removeWord(selected.first().row());
    wordModel->sortWords();
    showCount();
    defaultButtons->set(DeleteWord, false);
    savePlistDictionary();
}

bool Maintenance::Wordwell_CellClick(int, int)
{
    defaultButtons->set(DeleteWord, true);
    return false;
}

void Maintenance::NewWord_TextChange()
{
    defaultButtons->set(AddWord, true);
}

void Maintenance::HideWindow_Action()
{
    Hide();
}
