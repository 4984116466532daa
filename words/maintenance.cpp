#include "maintenance.h"

#include "controls.h"
#include "defaultbutton.h"
#include "dictionaryfile.h"
#include "module1.h"
#include "textfunctions.h"
#include "wordsetmodel.h"
#include "yieldpoint.h"

#include <QFrame>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QStringListModel>
#include <QStyledItemDelegate>

#include <algorithm>

// Wordwell's rows. Words read from a file or copied from the default word set
// view the text they came from (see WordsOfText); the model keeps that text
// for as long as it holds them.
class WordListModel : public QStringListModel
{
public:
    using QStringListModel::QStringListModel;

    void setWords(const QStringList &words, const QString &viewedText)
    {
        setStringList(words);
        const bool kept = std::any_of(texts.cbegin(), texts.cend(), [&](const QString &text) {
            return text.constData() == viewedText.constData();
        });
        if (!kept)
            texts.append(viewedText);
    }

private:
    QStringList texts;
};

namespace {

// Every list's revision differs from every other's, also across windows.
quint64 nextRevision()
{
    static quint64 last = 0;
    return ++last;
}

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

QListView *wordList(QWidget *parent, const char *name, const QRect &geometry, QAbstractItemModel *model)
{
    auto *list = place(new QListView(parent), name, geometry);
    QFont plain = list->font();
    plain.setBold(false);
    list->setFont(plain);
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setItemDelegate(new RowLineDelegate(list));
    list->setModel(model);
    return list;
}

} // namespace

Maintenance::Maintenance()
{
    setObjectName(QStringLiteral("Maintenance"));
    setWindowSettings(QStringLiteral("Maintenance"), 300, 431, MinimiseBox);
    defaultButtons = new DefaultButton(this);
    wordModel = new WordListModel(this);
    defaultModel = new WordSetModel(DefaultWordSetLines(), this);
    revision = nextRevision();
    // Every change of the list gives it a new revision, so a reader knows
    // when what it worked out from the list is out of date.
    const auto changed = [this] { revision = nextRevision(); };
    connect(wordModel, &QAbstractItemModel::modelReset, this, changed);
    connect(wordModel, &QAbstractItemModel::layoutChanged, this, changed);
    connect(wordModel, &QAbstractItemModel::rowsInserted, this, changed);
    connect(wordModel, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(wordModel, &QAbstractItemModel::dataChanged, this, changed);
    createControls();
    bindHandlers();
}

// The rows view texts that the model keeps: the views go before the models.
Maintenance::~Maintenance()
{
    delete Wordwell;
    delete Wordwell2;
}

void Maintenance::createControls()
{
    QWidget *content = contentArea();
    QFont bold = content->font();
    bold.setBold(true);
    content->setFont(bold);

    Wordwell = wordList(content, "Wordwell", {18, 16, 262, 178}, wordModel);
    StaticText1 = label(content, "StaticText1", {55, 205, 122, 20}, QStringLiteral("Number of words:"), Qt::AlignLeft);
    NumWords = label(content, "NumWords", {189, 205, 65, 20}, QString(), Qt::AlignLeft);
    DeleteWord = button(content, "DeleteWord", {69, 287, 157, 20}, QStringLiteral("Delete Selected Word"));
    AddWord = button(content, "AddWord", {196, 247, 85, 20}, QStringLiteral("Add Word"));
    NewWord = place(new QLineEdit(content), "NewWord", {18, 247, 166, 22});
    QFont plain = bold;
    plain.setBold(false);
    NewWord->setFont(plain);
    Default = button(content, "Default", {62, 357, 176, 20}, QStringLiteral("Use Default Word Set"));
    // It holds the default word set and is never seen: beyond the window's
    // right edge, and hidden, so that showing the window does not lay out its
    // 80,343 rows.
    Wordwell2 = wordList(content, "Wordwell2", {320, 16, 262, 178}, defaultModel);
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

QStringList Maintenance::words() const
{
    return wordModel->stringList();
}

QPushButton *Maintenance::defaultButton() const
{
    return defaultButtons->current();
}

void Maintenance::Event_Open()
{
    wordModel->setStringList(QStringList());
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
    QString text;
    switch (ReadDictionaryText(DictionaryFile(), &text)) {
    case DictionaryRead::Read:
        wordModel->setWords(WordsOfText(text), text);
        break;
    case DictionaryRead::Missing:
        Default->click();
        break;
    case DictionaryRead::Unreadable:
        // The game still needs words; the file is left as it is.
        restoreDefaultWordSet();
        break;
    }
}

void Maintenance::savePlistDictionary()
{
    WriteDictionary(DictionaryFile(), wordModel->stringList());
}

void Maintenance::restoreDefaultWordSet()
{
    const int count = defaultModel->rowCount();
    QStringList copy;
    copy.reserve(count);
    YieldPoint yieldPoint;
    for (int row = 0; row < count; ++row) {
        copy.append(defaultModel->word(row));
        yieldPoint.pass();
    }
    wordModel->setWords(copy, defaultModel->text());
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
    if (word.isEmpty())
        return;
    const int row = wordModel->rowCount();
    wordModel->insertRow(row);
    wordModel->setData(wordModel->index(row), word);
    showCount();
    NewWord->clear();
    defaultButtons->set(AddWord, false);
    sortWords();
    savePlistDictionary();
}

void Maintenance::DeleteWord_Action()
{
    const QModelIndexList selected = Wordwell->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    wordModel->removeRow(selected.first().row());
    sortWords();
    showCount();
    defaultButtons->set(DeleteWord, false);
    savePlistDictionary();
}

void Maintenance::sortWords()
{
    wordModel->sort(0, Qt::AscendingOrder);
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
