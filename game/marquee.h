#pragma once

#include "wordrows.h"

#include <QList>
#include <QString>

class Random;

// The marquee buffer: its first 94 characters are what the marquee shows;
// beyond them the drawn words wait, each with one space before it.
namespace Marquee {

constexpr qint32 VisibleCharacters = 94;

// What the buffer starts with at every reset: 94 spaces.
QString Blanks();

// The part of the buffer that the marquee shows.
QString Visible(const QString &buffer);

// One step: the first character drops off. An empty buffer stays empty.
QString Step(const QString &buffer);

// What the entry field takes: up to eight ASCII letters or digits.
bool IsEntryText(QStringView text);

// A drawn word joins the end, one space after what was there.
QString Append(QString buffer, const QString &word);

// Where an entry (the typed text with one space before and one after) stands
// within the visible part, ignoring the case of ASCII letters; 0 when it does
// not. An entry of nothing but blanks never stands anywhere: typing nothing is
// no hit.
qint32 Find(const QString &buffer, const QString &entry);

// The buffer without the space before the entry's word and the word, found at
// `position`. The space after the word stays, so its neighbours stay one space
// apart.
QString Cut(const QString &buffer, qint32 position, qint32 entryLength);

// A hit scores 10 + the entry's length with its two spaces, 12 + its letters.
constexpr qint32 Points(qint32 entryLength)
{
    return 10 + entryLength;
}

} // namespace Marquee

// Draws words whose length lies in a range, uniformly among the rows that fit:
// rows are drawn until one fits, as the game always has. A list where hardly
// any row fits would keep that up for long, or for ever when none fits: past a
// bound, the fitting rows are found once and the draw is made among them,
// until the list or the range changes.
class WordDraw
{
public:
    // A row of `words` whose length lies in low..high, or -1 when there is
    // none. `revision` changes whenever the list does.
    qsizetype draw(const WordRows &words, quint64 revision, qint32 low, qint32 high, Random &random);

private:
    bool known = false;
    quint64 revision = 0;
    qsizetype size = 0;
    qint32 low = 0;
    qint32 high = 0;
    QList<quint32> fitting;
};
