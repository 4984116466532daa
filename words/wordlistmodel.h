#pragma once

#include "wordrows.h"

#include <QAbstractListModel>

// The rows of a word list box: one word per row, in column 0.
class WordListModel : public QAbstractListModel
{
public:
    explicit WordListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    const WordRows &rows() const;
    // The text that the rows are lines of, read or not.
    QByteArray lines() const;
    void setRows(const WordRows &rows);
    // The lines of `text` become the rows when they are first asked for, so a
    // list that is never read costs nothing.
    void setLines(const QByteArray &text);

    void appendWord(const QString &word);
    void removeWord(int row);
    void sortWords();

    // Changes with every change of the rows; no two lists ever share one.
    quint64 revision() const { return rowsRevision; }

private:
    WordRows &loaded() const;

    mutable WordRows words;
    mutable QByteArray unreadLines;
    quint64 rowsRevision;
};
