/*
 * Serves a WordRows as list rows, possibly held as unread text. setLines keeps the bytes, and
 * loaded() splits them into rows on the first request, even through const getters; this is why
 * both members are mutable. Each change takes a fresh number from one counter shared by all
 * models, so revisions differ across models.
 */
#include "wordlistmodel.h"

namespace {

quint64 nextRevision()
{
    static quint64 last = 0;
    return ++last;
}

} // namespace

WordListModel::WordListModel(QObject *parent) : QAbstractListModel(parent), rowsRevision(nextRevision()) {}

int WordListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows().size());
}

QVariant WordListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return QVariant();
    return rows().word(index.row());
}

const WordRows &WordListModel::rows() const
{
    return loaded();
}

QByteArray WordListModel::lines() const
{
    return unreadLines.isNull() ? words.source() : unreadLines;
}

WordRows &WordListModel::loaded() const
{
    // Null, not empty, means nothing is pending: an empty non-null text still loads, into zero
    // rows.
    if (!unreadLines.isNull()) {
        words = WordRows::fromLines(unreadLines);
        unreadLines = QByteArray();
    }
    return words;
}

void WordListModel::setRows(const WordRows &newRows)
{
    beginResetModel();
    words = newRows;
    unreadLines = QByteArray();
    rowsRevision = nextRevision();
    endResetModel();
}

void WordListModel::setLines(const QByteArray &text)
{
    beginResetModel();
    words = WordRows();
    unreadLines = text;
    rowsRevision = nextRevision();
    endResetModel();
}

void WordListModel::appendWord(const QString &word)
{
    // rowCount loads any pending lines first, so the new row follows every loaded row.
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    loaded().append(word);
    rowsRevision = nextRevision();
    endInsertRows();
}

void WordListModel::removeWord(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    loaded().remove(row);
    rowsRevision = nextRevision();
    endRemoveRows();
}

void WordListModel::sortWords()
{
    beginResetModel();
    loaded().sort();
    rowsRevision = nextRevision();
    endResetModel();
}
