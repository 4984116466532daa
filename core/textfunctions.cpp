#include "textfunctions.h"

#include <QLocale>

#include <algorithm>

qint32 Len(const QString &text)
{
    return qint32(text.size());
}

QString Left(const QString &text, qint32 count)
{
    return count <= 0 ? QString() : text.left(count);
}

QString Right(const QString &text, qint32 count)
{
    return count <= 0 ? QString() : text.right(count);
}

QString Mid(const QString &text, qint32 start, qint32 length)
{
    if (length <= 0)
        return QString();
    // Start is clamped to 1 and made 0-based, so Mid("abc", 0, 2) reads from index 0 and gives
    // "ab"; a start past the end gives empty text.
    const qint64 from = std::max<qint64>(start, 1) - 1;
    if (from >= text.size())
        return QString();
    return text.mid(from, length);
}

QString Mid(const QString &text, qint32 start)
{
    return Mid(text, start, Len(text));
}

static char16_t foldAscii(QChar c)
{
    const char16_t u = c.unicode();
    // Only A to Z fold to lower case; accented and other letters compare as they are.
    return (u >= u'A' && u <= u'Z') ? char16_t(u + (u'a' - u'A')) : u;
}

qint32 InStr(qint32 start, const QString &source, const QString &find)
{
    if (find.isEmpty())
        return 0;
    // The last index where find still fits; when find is longer than source it is negative and the
    // loop never runs.
    const qint64 last = source.size() - find.size();
    // A match at index 2 returns 3, keeping positions 1-based.
    for (qint64 i = std::max<qint64>(start, 1) - 1; i <= last; ++i) {
        qint64 j = 0;
        while (j < find.size() && foldAscii(source[i + j]) == foldAscii(find[j]))
            ++j;
        if (j == find.size())
            return qint32(i + 1);
    }
    return 0;
}

qint32 InStr(const QString &source, const QString &find)
{
    return InStr(1, source, find);
}

QString NthField(const QString &text, const QString &separator, qint32 n)
{
    if (n < 1)
        return QString();
    // With no separator the whole text is field 1 and nothing else exists.
    if (separator.isEmpty())
        return n == 1 ? text : QString();
    const QStringList fields = text.split(separator);
    return n <= fields.size() ? fields.at(n - 1) : QString();
}

QString Str(qint64 value)
{
    return QString::number(value);
}

double Val(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto digitAt = [&](qsizetype k) { return k < n && text[k] >= u'0' && text[k] <= u'9'; };

    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const qsizetype begin = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    const qsizetype digitsBegin = i;
    while (digitAt(i))
        ++i;
    if (i < n && text[i] == u'.') {
        ++i;
        while (digitAt(i))
            ++i;
    }
    // A sign alone or a lone point such as "-." read no digit and gives 0.
    if (i == digitsBegin || (i == digitsBegin + 1 && text[digitsBegin] == u'.'))
        return 0;
    // The exponent counts only when a digit follows the e or its sign: "12e" and "12e+" stop
    // before the e and give 12.
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype k = i + 1;
        if (k < n && (text[k] == u'+' || text[k] == u'-'))
            ++k;
        if (digitAt(k)) {
            while (digitAt(k))
                ++k;
            i = k;
        }
    }
    return text.mid(begin, i - begin).toDouble();
}

QString Format(qint64 value, const QString &pattern)
{
    QLocale locale;
    // The '#' layout of the pattern is not read; only a ',' turns grouping on, so 1234567 with
    // "###,###" shows as "1,234,567" where the locale groups with commas.
    if (pattern.contains(u','))
        locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    else
        locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value);
}
