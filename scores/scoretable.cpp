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

QString StorableName(QString name)
{
    name.remove(u'\t');
    name.remove(u'\r');
    name.remove(u'\n');
    return name;
}
