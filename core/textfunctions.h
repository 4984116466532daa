#pragma once

#include <QString>

// Text helpers with 1-based positions, the way the game's rules count
// characters. Out-of-range positions and lengths give empty or clipped text
// instead of failing.

qint32 Len(const QString &text);
QString Left(const QString &text, qint32 count);
QString Right(const QString &text, qint32 count);
// `length` characters from `start`; "" for a length of 0 or less.
QString Mid(const QString &text, qint32 start, qint32 length);
// Everything from `start` on.
QString Mid(const QString &text, qint32 start);

// Position of the first `find` in `source` at or after `start`, 0 for none.
// ASCII letters match whatever their case.
qint32 InStr(qint32 start, const QString &source, const QString &find);
qint32 InStr(const QString &source, const QString &find);

// Field `n` (from 1) of `text` split at `separator`; "" beyond the last field.
QString NthField(const QString &text, const QString &separator, qint32 n);

QString Str(qint64 value);

// The number at the start of `text` (blanks, sign, digits, point, exponent);
// 0 when there is none.
double Val(const QString &text);

// `value` by a pattern of '#' and ',' such as "###,###,###": thousands grouped
// with the locale's separator when the pattern has a ','; 0 shows as "0".
QString Format(qint64 value, const QString &pattern);
