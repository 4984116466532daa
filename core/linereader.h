#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <limits>

class QIODevice;

// A line of a data file ends with LF, CR LF or CR.
inline bool IsLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

// Reads a text line by line: each line ends with LF, CR LF or CR (also a CR
// LF that two reads split) or with the end of the text, so a last line end
// adds no empty line.
class LineReader
{
public:
    enum Keep { LineOnly, WholeText };

    // The lines of `device`, read in blocks. A line over `maxLineBytes` ends
    // the reading as failed. LineOnly holds no more than the line being read;
    // WholeText keeps every byte read, starting with one read of the size the
    // device tells (up to 1 MiB).
    LineReader(QIODevice *device, qsizetype maxLineBytes, Keep keep = LineOnly);
    // The lines of `text`, read where it lies.
    explicit LineReader(const QByteArray &text);

    // Gives each line to `take` as take(line, start): the line without its
    // line end, valid during the call, and where it starts in the text (in a
    // kept text). `take` returns false to stop. False on a read error or a
    // line that is too long.
    template <typename Take>
    bool read(Take take);

    // The first `length` bytes of a kept text, at most all that was read; the
    // reader is done with it.
    QByteArray takeText(qsizetype length);

private:
    bool fill();

    QIODevice *device = nullptr;
    qsizetype maxLineBytes = std::numeric_limits<qsizetype>::max();
    Keep keep = WholeText;
    QByteArray buffer;
    qsizetype end = 0;      // bytes read into the buffer
    qsizetype position = 0; // where the next line starts
    qsizetype scanned = 0;  // up to where that line holds no line end
    bool atEnd = false;
};

template <typename Take>
bool LineReader::read(Take take)
{
    // In locals while the loop runs, which `take` cannot reach.
    qsizetype from = position;
    qsizetype i = scanned;
    for (;;) {
        const char *const text = buffer.constData();
        const qsizetype size = end;
        while (i < size && !IsLineEnd(text[i]))
            ++i;
        if (i - from > maxLineBytes)
            return false;
        // A CR last in what was read may be the first half of a CR LF.
        const bool complete = i < size && (text[i] == '\n' || i + 1 < size || atEnd);
        if (complete || (atEnd && from < size)) {
            const qsizetype start = from;
            from = i == size ? size : i + 1 + (text[i] == '\r' && i + 1 < size && text[i + 1] == '\n');
            const QByteArrayView line(text + start, i - start);
            i = from;
            if (!take(line, start)) {
                position = scanned = from;
                return true;
            }
        } else if (atEnd) {
            position = scanned = from;
            return true;
        } else {
            position = from;
            scanned = i;
            if (!fill())
                return false;
            from = position;
            i = scanned;
        }
    }
}
