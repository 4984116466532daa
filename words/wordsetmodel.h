#pragma once

#include <QAbstractListModel>
#include <QByteArrayView>
#include <QList>
#include <QString>

// A read-only list of words stored as LF-ended lines of Latin-1 text, read in
// place (the default word set, built into the program). Nothing is copied
// until a row is asked for: the rows are found on first use, and the letters
// are turned into text once, when the first word is handed out.
class WordSetModel : public QAbstractListModel
{
public:
    explicit WordSetModel(QByteArrayView lines, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The word of row `row`, a view into text().
    QString word(int row) const;
    // The text that the words view; it lives as long as a copy of it does.
    QString text() const;

private:
    void findRows() const;

    QByteArrayView lines;
    mutable qsizetype rows = -1;
    mutable QList<quint32> starts; // where each row starts, and where the last ends
    mutable QString letters;
};

// The default word set: 80,343 words of 2 to 8 lower-case letters, "aa" first
// and "zyzzyvas" last, one per line.
QByteArrayView DefaultWordSetLines();
