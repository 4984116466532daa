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

    // The next line without its line end, valid until the next call. False at
    // the end, and on a read error or a line that is too long, which failed()
    // then tells.
    bool next(QByteArrayView *line);
    bool failed() const { return failure; }

    // Where the line last given starts in the text, or its end once next()
    // has said there is no more. Kept texts only.
    qsizetype lineStart() const { return start; }
    // The first `length` bytes of a kept text; the reader is done with it.
    QByteArray takeText(qsizetype length);

private:
    bool fill();

    QIODevice *device = nullptr;
    qsizetype maxLineBytes = std::numeric_limits<qsizetype>::max();
    Keep keep = WholeText;
    QByteArray buffer;
    qsizetype end = 0;      // bytes read into the buffer
    qsizetype position = 0; // where the next line starts
    qsizetype scanned = 0;  // how far from `position` no line end was found
    qsizetype start = 0;
    bool atEnd = false;
    bool failure = false;
};
