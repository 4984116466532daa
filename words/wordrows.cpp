#include "wordrows.h"

#include "linereader.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// Where each of `reader`'s lines starts, up to the first empty line, and in
// `listEnd` where that line starts (past any text when there is none).
template <typename EachRow>
bool takeRows(LineReader &reader, QList<quint32> *starts, qsizetype *listEnd, const EachRow &eachRow)
{
    *listEnd = std::numeric_limits<qsizetype>::max();
    // Row starts join the list a batch at a time: appending them one by one
    // costs as much as finding them.
    constexpr qsizetype BatchSize = 1024;
    quint32 batch[BatchSize];
    qsizetype batched = 0;
    const auto flush = [starts, &batch, &batched] {
        // An empty list has no storage to copy into, not even nothing.
        if (batched == 0)
            return;
        const qsizetype before = starts->size();
        starts->resize(before + batched);
        std::copy_n(batch, batched, starts->data() + before);
        batched = 0;
    };
    const bool read = reader.read([&](QByteArrayView line, qsizetype start) {
        if (line.isEmpty()) {
            *listEnd = start;
            return false;
        }
        if (batched == BatchSize)
            flush();
        batch[batched++] = quint32(start);
        eachRow();
        return true;
    });
    flush();
    return read;
}

} // namespace

WordRows WordRows::fromLines(const QByteArray &text, const std::function<void()> &eachRow)
{
    WordRows rows;
    rows.text = text;
    LineReader reader(text);
    qsizetype listEnd;
    takeRows(reader, &rows.starts, &listEnd, [&eachRow] {
        if (eachRow)
            eachRow();
    });
    return rows;
}

bool WordRows::read(QIODevice *device, qsizetype maxLineBytes, WordRows *rows)
{
    LineReader reader(device, maxLineBytes, LineReader::WholeText);
    QList<quint32> starts;
    qsizetype listEnd;
    if (!takeRows(reader, &starts, &listEnd, [] {}))
        return false;
    // Nothing after the list's end is kept.
    rows->text = reader.takeText(listEnd);
    rows->starts = std::move(starts);
    return true;
}

QByteArrayView WordRows::wordAt(quint32 start) const
{
    const char *const begin = text.constData() + start;
    const char *const end = text.constData() + text.size();
    return QByteArrayView(begin, std::find_if(begin, end, IsLineEnd));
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
    for (; c < end && !IsLineEnd(*c); ++c)
        ascii = ascii && uchar(*c) < 0x80;
    if (ascii)
        return qint32(c - begin);
    return qint32(QString::fromUtf8(QByteArrayView(begin, c)).size());
}

void WordRows::append(const QString &word)
{
    // The last line of a text need not end: the new word must not join it.
    if (!text.isEmpty() && !IsLineEnd(text.back()))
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
