// The text functions on any text and any positions: Mid and Left split a text
// without losing or adding characters, InStr finds what an ASCII-folded search
// finds, NthField's fields rebuild the text, and Val reads a number's text
// and stops where the number ends.

#include "fuzzsupport.h"

#include "textfunctions.h"

#include <cmath>

namespace {

QString foldedAscii(QString text)
{
    for (QChar &c : text) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return text;
}

void checkMid(const QString &text, qint32 start, qint32 length)
{
    const QString part = Mid(text, start, length);
    FUZZ_CHECK(part.size() <= std::max(length, 0));
    FUZZ_CHECK(text.contains(part));
    if (start >= 1 && length >= 0 && qint64(start) + length <= INT32_MAX)
        FUZZ_CHECK(part + Mid(text, start + length) == Mid(text, start));
    if (start >= 1)
        FUZZ_CHECK(Left(text, start - 1) + Mid(text, start) == text);
}

void checkInStr(const QString &source, const QString &find, qint32 start)
{
    const qint32 at = InStr(start, source, find);
    if (find.isEmpty()) {
        FUZZ_CHECK(at == 0);
        return;
    }
    const qsizetype from = std::max(start, 1) - 1;
    const qsizetype expected = from > source.size() ? -1 : foldedAscii(source).indexOf(foldedAscii(find), from);
    FUZZ_CHECK(at == expected + 1);
    if (at > 0)
        FUZZ_CHECK(InStr(at, source, find) == at);
}

void checkNthField(const QString &text, const QString &separator, qint32 n)
{
    const QString field = NthField(text, separator, n);
    if (separator.isEmpty()) {
        FUZZ_CHECK(field == (n == 1 ? text : QString()));
        return;
    }
    FUZZ_CHECK(!field.contains(separator));
    if (text.size() > 256)
        return; // each field splits the whole text again
    QString rebuilt = NthField(text, separator, 1);
    for (qint32 i = 2; rebuilt.size() < text.size(); ++i) {
        FUZZ_CHECK(i <= text.size() + 1);
        rebuilt += separator + NthField(text, separator, i);
    }
    FUZZ_CHECK(rebuilt == text);
}

void checkVal(const QString &text)
{
    const double value = Val(text);
    FUZZ_CHECK(!std::isnan(value));
    // A letter cannot go on a number, and blanks before it do not count.
    FUZZ_CHECK(Val(text + u'x') == value);
    FUZZ_CHECK(Val(QStringLiteral(" \t") + text) == value);
    if (std::abs(value) < 0x1p52) {
        const qint64 whole = qint64(value);
        FUZZ_CHECK(Val(Str(whole)) == double(whole));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Input input(Fuzz::bytes(data, size));
    const qint32 start = input.number();
    const qint32 length = input.number();
    const QString text = input.text();
    const QString pattern = input.text();

    checkMid(text, start, length);
    checkInStr(text, pattern, start);
    checkNthField(text, pattern, start);
    checkVal(text);
    return 0;
}
