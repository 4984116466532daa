#include "wordrows.h"

#include <algorithm>
#include <cstring>

namespace {

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

} // namespace

WordRows WordRows::fromLines(const QByteArray &text, const std::function<void()> &eachRow)
{
    WordRows rows;
    rows.text = text;
    const char *const begin = text.constData();
    const char *const end = begin + text.size();
    // Most files end their lines with LF alone: those lines are found by memchr.
    const bool lineFeedsOnly = !text.contains('\r');
    rows.starts.reserve(std::count(begin, end, '\n') + 1);
    for (const char *line = begin; line < end;) {
        const char *lineEnd = lineFeedsOnly ? static_cast<const char *>(std::memchr(line, '\n', end - line))
                                            : std::find_if(line, end, isLineEnd);
        if (!lineEnd)
            lineEnd = end;
        if (lineEnd == line)
            break;
        rows.starts.append(quint32(line - begin));
        if (eachRow)
            eachRow();
        if (lineEnd + 1 < end && lineEnd[0] == '\r' && lineEnd[1] == '\n')
            ++lineEnd;
        line = lineEnd + 1;
    }
    return rows;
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
