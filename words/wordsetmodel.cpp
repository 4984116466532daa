/*
 * Serves LF-ended Latin-1 lines as list rows without copying them up front: rowCount counts and
 * caches the rows, findRows records each row's start offset, and data and word slice a row between
 * consecutive starts.
 */
#include "wordsetmodel.h"

#include <QResource>

#include <algorithm>

WordSetModel::WordSetModel(QByteArrayView lines, QObject *parent)
    : QAbstractListModel(parent), lines(lines)
{
}

int WordSetModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    if (rows < 0)
        rows = std::count(lines.begin(), lines.end(), '\n') + (lines.endsWith('\n') || lines.isEmpty() ? 0 : 1);
    return int(rows);
}

void WordSetModel::findRows() const
{
    if (!starts.isEmpty())
        return;
    starts.reserve(rowCount() + 1);
    starts.append(0);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i] == '\n')
            starts.append(quint32(i + 1));
    }
    if (!lines.isEmpty() && !lines.endsWith('\n'))
        starts.append(quint32(lines.size() + 1));
}

QVariant WordSetModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return QVariant();
    findRows();
    const quint32 start = starts[index.row()];
    return QString::fromLatin1(lines.sliced(start, starts[index.row() + 1] - 1 - start));
}

QString WordSetModel::word(int row) const
{
    findRows();
    const quint32 start = starts[row];
    // Same slice as data, but sharing the characters of letters instead of copying them.
    return QString::fromRawData(text().constData() + start, starts[row + 1] - 1 - start);
}

QString WordSetModel::text() const
{
    if (letters.isNull())
        letters = QString::fromLatin1(lines);
    return letters;
}

QByteArrayView DefaultWordSetLines()
{
    // Stored uncompressed, so the words are read where the program holds them.
    static const QResource resource(QStringLiteral(":/default-words.txt"));
    // The static keeps the resource, and so this view, for the rest of the program.
    return QByteArrayView(resource.data(), resource.size());
}
