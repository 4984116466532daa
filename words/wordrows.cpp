#include "wordrows.h"

#include "linereader.h"

#include <algorithm>
#include <cstring>

namespace {

// Where each row of `reader`'s lines starts, up to the first empty line.
template <typename EachRow>
bool takeRows(LineReader &reader, QList<quint32> *starts, const EachRow &eachRow)
{
    QByteArrayView line;
    while (reader.next(&line) && !line.isEmpty()) {
        starts->append(quint32(reader.lineStart()));
        eachRow();
    }
    return !reader.failed();
}

} // namespace

WordRows WordRows::fromLines(const QByteArray &text, const std::function<void()> &eachRow)
{
    WordRows rows;
    rows.text = text;
    LineReader reader(text);
    takeRows(reader, &rows.starts, [&eachRow] {
        if (eachRow)
            eachRow();
    });
    return rows;
}

bool WordRows::read(QIODevice *device, qsizetype maxLineBytes, WordRows *rows)
{
    LineReader reader(device, maxLineBytes, LineReader::WholeText);
    QList<quint32> starts;
    if (!takeRows(reader, &starts, [] {}))
        return false;
    // Nothing after the list's end is kept.
    rows->text = reader.takeText(reader.lineStart());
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
