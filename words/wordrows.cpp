#include "wordrows.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>

#include <sys/mman.h>
#include <unistd.h>

namespace {

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

// The top bit of each of the eight bytes at `bytes` that is an LF or a CR.
quint64 lineEndBits(const char *bytes)
{
    constexpr quint64 Low7 = 0x7f7f7f7f7f7f7f7f;
    const auto zeroBytes = [](quint64 v) { return ~(((v & Low7) + Low7) | v | Low7); };
    const quint64 word = qFromLittleEndian<quint64>(bytes);
    return zeroBytes(word ^ 0x0a0a0a0a0a0a0a0a) | zeroBytes(word ^ 0x0d0d0d0d0d0d0d0d);
}

// Where the first LF or CR from `from` on lies, or `to`. Eight bytes at a
// time: a word list has a line end every eight bytes or so.
qsizetype nextLineEnd(const char *text, qsizetype from, qsizetype to)
{
    for (; to - from >= 8; from += 8) {
        if (const quint64 bits = lineEndBits(text + from))
            return from + qCountTrailingZeroBits(bits) / 8;
    }
    while (from < to && !isLineEnd(text[from]))
        ++from;
    return from;
}

// Finds where the lines of a text start, in one pass, the text given a block
// at a time. Carried from block to block: where the line being read starts,
// and whether the line before ended with a CR, whose LF may come next.
struct LineScan
{
    enum Stop { None, ListEnd, LineTooLong };

    qsizetype lineStart = 0;
    bool afterCR = false;
    Stop stop = None;
    qsizetype stopAt = 0; // where the list ends, once stop is ListEnd

    // Gives `row` the start of each row among the bytes `from` to `to` of
    // `text`; stops at an empty line or at a line longer than `maxLineBytes`.
    template<typename Row>
    void take(const char *text, qsizetype from, qsizetype to, qsizetype maxLineBytes, Row &row)
    {
        for (qsizetype i = nextLineEnd(text, from, to); i < to; i = nextLineEnd(text, i + 1, to)) {
            if (i == lineStart) {
                if (text[i] == '\n' && afterCR) {
                    afterCR = false;
                    ++lineStart;
                    continue;
                }
                stop = ListEnd;
                stopAt = i;
                return;
            }
            if (!endLine(i, maxLineBytes, row))
                return;
            afterCR = text[i] == '\r';
        }
        if (to - lineStart > maxLineBytes)
            stop = LineTooLong;
    }

    // Takes the last line when the text ends without a line end.
    template<typename Row>
    void finish(qsizetype size, qsizetype maxLineBytes, Row &row)
    {
        if (stop == None && size > lineStart)
            endLine(size, maxLineBytes, row);
    }

private:
    template<typename Row>
    bool endLine(qsizetype at, qsizetype maxLineBytes, Row &row)
    {
        if (at - lineStart > maxLineBytes) {
            stop = LineTooLong;
            return false;
        }
        row(quint32(lineStart));
        lineStart = at + 1;
        return true;
    }
};

// Row starts gathered a batch at a time: appending them one by one to the list
// costs more than finding them.
class StartBatches
{
public:
    explicit StartBatches(QList<quint32> *starts) : starts(starts) {}

    void operator()(quint32 start)
    {
        if (filled == BatchSize)
            flush();
        batch[filled++] = start;
    }

    void flush()
    {
        // An empty list has no storage to copy into, not even nothing.
        if (filled == 0)
            return;
        const qsizetype before = starts->size();
        starts->resize(before + filled);
        std::memcpy(starts->data() + before, batch, filled * sizeof(quint32));
        filled = 0;
    }

private:
    static constexpr qsizetype BatchSize = 1024;
    QList<quint32> *starts;
    quint32 batch[BatchSize];
    qsizetype filled = 0;
};

// Maps the whole pages of a new buffer at once: a page first touched on its
// own costs much more, above all in a virtual machine, and start-up waits.
void prepareWrite(char *data, qsizetype size)
{
    const quintptr page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr first = (quintptr(data) + page - 1) & ~(page - 1);
    const quintptr last = (quintptr(data) + size) & ~(page - 1);
    // An older kernel refuses; the pages are then touched one by one.
    if (last > first)
        madvise(reinterpret_cast<void *>(first), last - first, MADV_POPULATE_WRITE);
}

} // namespace

WordRows WordRows::fromLines(const QByteArray &text, const std::function<void()> &eachRow)
{
    WordRows rows;
    rows.text = text;
    auto row = [&rows, &eachRow](quint32 start) {
        rows.starts.append(start);
        if (eachRow)
            eachRow();
    };
    LineScan scan;
    constexpr qsizetype AnyLength = std::numeric_limits<qsizetype>::max();
    scan.take(text.constData(), 0, text.size(), AnyLength, row);
    scan.finish(text.size(), AnyLength, row);
    return rows;
}

bool WordRows::read(QIODevice *device, qsizetype maxLineBytes, WordRows *rows)
{
    // A file of the size the device tells is taken by one read, up to a
    // bound, with a byte more to see whether it has grown; past it, the
    // buffer doubles. Memory then follows the words kept whatever the file,
    // and reading stops at the empty line.
    constexpr qint64 FirstReadBytes = 1024 * 1024;
    QByteArray text(std::clamp<qint64>(device->size(), 0, FirstReadBytes) + 1, Qt::Uninitialized);
    prepareWrite(text.data(), text.size());
    QList<quint32> starts;
    StartBatches row(&starts);
    LineScan scan;
    qsizetype end = 0;
    while (scan.stop == LineScan::None) {
        if (end == text.size())
            text.resize(2 * end);
        const qint64 read = device->read(text.data() + end, text.size() - end);
        if (read < 0)
            return false;
        if (read == 0)
            break;
        scan.take(text.constData(), end, end + read, maxLineBytes, row);
        end += read;
    }
    scan.finish(end, maxLineBytes, row);
    row.flush();
    if (scan.stop == LineScan::LineTooLong)
        return false;
    text.resize(scan.stop == LineScan::ListEnd ? scan.stopAt : end);
    text.squeeze();
    rows->text = std::move(text);
    rows->starts = std::move(starts);
    return true;
}

QByteArrayView WordRows::wordAt(quint32 start) const
{
    const char *const begin = text.constData() + start;
    const char *const end = text.constData() + text.size();
    return QByteArrayView(begin, std::find_if(begin, end, isLineEnd));
}

QString WordRows::word(qsizetype row) const
{
    return QString::fromUtf8(bytes(row));
}

qint32 WordRows::length(qsizetype row) const
{
    // One pass finds the end and whether the word is plain ASCII, whose
    // length is its number of bytes: the draws measure every row this way.
    const char *const begin = text.constData() + starts.at(row);
    const char *const end = text.constData() + text.size();
    const char *c = begin;
    bool ascii = true;
    for (; c < end && !isLineEnd(*c); ++c)
        ascii = ascii && uchar(*c) < 0x80;
    if (ascii)
        return qint32(c - begin);
    return qint32(QString::fromUtf8(QByteArrayView(begin, c)).size());
}

void WordRows::append(const QString &word)
{
    // The last line of a text need not end: the new word must not join it.
    if (!text.isEmpty() && !isLineEnd(text.back()))
        text += '\n';
    starts.append(quint32(text.size()));
    text += word.toUtf8();
    text += '\n';
}

void WordRows::remove(qsizetype row)
{
    starts.remove(row);
}

void WordRows::sort()
{
    std::sort(starts.begin(), starts.end(), [this](quint32 a, quint32 b) { return wordAt(a) < wordAt(b); });
}

QByteArray WordRows::lines() const
{
    // No line is longer than its place in the text, so the text's size (and
    // room for a last line end) bounds the whole.
    QByteArray all(text.size() + 1, Qt::Uninitialized);
    char *out = all.data();
    for (const quint32 start : starts) {
        const QByteArrayView word = wordAt(start);
        std::memcpy(out, word.data(), word.size());
        out += word.size();
        *out++ = '\n';
    }
    all.truncate(out - all.constData());
    return all;
}
