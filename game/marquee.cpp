/*
 * Implements the marquee buffer's text steps on top of the 1-based text helpers, and WordDraw's
 * draw of a fitting word row. draw first tries random rows, which is uniform among fitting rows.
 * Only when every try misses does it build the list of fitting rows, caching it under the list's
 * revision, row count and length range. Later draws with the same key pick from that list
 * directly.
 */
#include "marquee.h"

#include "random.h"
#include "textfunctions.h"

#include <algorithm>

namespace Marquee {

QString Blanks()
{
    return QString(VisibleCharacters, u' ');
}

QString Visible(const QString &buffer)
{
    return Left(buffer, VisibleCharacters);
}

QString Step(const QString &buffer)
{
    return Right(buffer, Len(buffer) - 1);
}

QString Append(QString buffer, const QString &word)
{
    buffer += u' ';
    buffer += word;
    return buffer;
}

qint32 Find(const QString &buffer, const QString &entry)
{
    // A blank entry would match any run of spaces, so it is refused before searching.
    if (QStringView(entry).trimmed().isEmpty())
        return 0;
    return InStr(Visible(buffer), entry);
}

bool IsEntryText(QStringView text)
{
    constexpr qsizetype Longest = 8;
    // Eight characters or fewer, each an unaccented ASCII letter or digit; empty text passes.
    return text.size() <= Longest && std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    });
}

QString Cut(const QString &buffer, qint32 position, qint32 entryLength)
{
    // Worked: buffer " ab cd" with entry " ab " (length 4) at position 1 gives an empty Left(0)
    // plus Right of 6 - 1 - 4 + 2 = 3 characters, " cd".
    return Left(buffer, position - 1) + Right(buffer, Len(buffer) - position - entryLength + 2);
}

} // namespace Marquee

qsizetype WordDraw::draw(const WordRows &words, quint64 listRevision, qint32 shortest, qint32 longest,
                         Random &random)
{
    const qsizetype rows = words.size();
    const auto fits = [&](qsizetype row) {
        const qint32 length = words.length(row);
        return length >= shortest && length <= longest;
    };
    // The cache stands only while revision, row count and both bounds all match the last build.
    if (!known || listRevision != revision || rows != size || shortest != low || longest != high) {
        // With the default word set at least one row in sixteen fits, so
        // all 256 draws miss about once in ten million draws; at worst they
        // take a few microseconds.
        constexpr int Tries = 256;
        for (int i = 0; i < Tries && rows > 0; ++i) {
            const qsizetype row = random.InRange(0, qint32(rows) - 1);
            if (fits(row))
                return row;
        }
        fitting.clear();
        for (qsizetype row = 0; row < rows; ++row) {
            if (fits(row))
                fitting.append(quint32(row));
        }
        known = true;
        revision = listRevision;
        size = rows;
        low = shortest;
        high = longest;
    }
    // On a cache hit an empty list answers -1 at once, with no random tries.
    if (fitting.isEmpty())
        return -1;
    return fitting.at(random.InRange(0, qint32(fitting.size()) - 1));
}
