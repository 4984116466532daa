#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>

class QIODevice;

// A list of words kept as text: the letters of all the words stay in one block
// of UTF-8 text, one word per line, and a row is only where its word starts.
// 80,343 words then take about 1 MB instead of the 3 to 6 MB of a list of
// strings; at start-up, memory is time.
class WordRows
{
public:
    WordRows() = default;

    // The lines of `text` (each ended by LF, CRLF, CR or the end of the text),
    // up to the first empty line. The bytes are kept as they stand. `eachRow`
    // runs after each row is taken.
    static WordRows fromLines(const QByteArray &text, const std::function<void()> &eachRow = nullptr);

    // The lines of `device`, taken as fromLines takes them; nothing after the
    // first empty line is read. False when a read fails or a line is longer
    // than `maxLineBytes`.
    static bool read(QIODevice *device, qsizetype maxLineBytes, WordRows *rows);

    qsizetype size() const { return starts.size(); }
    bool isEmpty() const { return starts.isEmpty(); }

    QString word(qsizetype row) const;
    // The length of word(row), counted as the text functions count.
    qint32 length(qsizetype row) const;

    void append(const QString &word);
    void remove(qsizetype row);
    // Ascending by the words' characters (their Unicode order).
    void sort();

    // The words in row order, each followed by LF.
    QByteArray lines() const;
    // The text that the words are read from.
    QByteArray source() const { return text; }

private:
    QByteArrayView bytes(qsizetype row) const { return wordAt(starts.at(row)); }
    QByteArrayView wordAt(quint32 start) const;

    QByteArray text;
    QList<quint32> starts;
};
