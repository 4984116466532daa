/*
 * Orders score rows, tests a total against the tenth score, and reduces text to a player's name.
 * IsPlayerName holds exactly when PlayerName's filtering leaves the text unchanged.
 */
#include "scoretable.h"

#include "textfunctions.h"

#include <utility>

void SortScores(QList<ScoreEntry> &rows)
{
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (qsizetype i = rows.size() - 1; i >= 1; --i) {
            if (Val(rows[i - 1].score) < Val(rows[i].score)) {
                std::swap(rows[i - 1], rows[i]);
                swapped = true;
            }
        }
    }
}

bool TotalQualifies(const QString &tenthScore, qint32 total)
{
    return Val(tenthScore) < total;
}

QString PlayerName(QStringView text)
{
    QString name;
    for (const QChar c : text) {
        // The length is checked before a character is added, so everything after the tenth letter
        // or digit is dropped: "ab-cdefghijklm" gives "abcdefghij".
        if (name.size() == MaxNameLength)
            break;
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            name += c;
    }
    return name;
}

bool IsPlayerName(QStringView text)
{
    return PlayerName(text) == text;
}
