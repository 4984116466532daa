// How long reading the dictionary file takes: the default word set, copied to
// a file of its own, read whole many times; the median and the range in µs.
// Every large block is given fresh pages, as at start-up, where touching a
// new page is much of the cost.
// Usage: bench_dictionaryread [runs]   (default 50)
#include "dictionaryfile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 50;
    // A fixed threshold: each block over it is mapped afresh and unmapped when
    // freed, instead of being kept for the next run.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("glyphtraindictionary.txt"));
    if (!QFile::copy(QStringLiteral(DEFAULT_WORDS), path)) {
        std::fprintf(stderr, "no default word set at " DEFAULT_WORDS "\n");
        return 1;
    }
    QList<double> times;
    qsizetype words = 0;
    for (int run = 0; run < runs; ++run) {
        WordRows rows;
        QElapsedTimer timer;
        timer.start();
        if (ReadDictionary(path, &rows) != DictionaryRead::Read)
            return 1;
        times.append(timer.nsecsElapsed() / 1000.0);
        words = rows.size();
    }
    std::sort(times.begin(), times.end());
    const double median = runs % 2 ? times[runs / 2] : (times[runs / 2 - 1] + times[runs / 2]) / 2;
    std::printf("%lld words, %d reads: median %.0f µs (%.0f to %.0f)\n", static_cast<long long>(words), runs, median,
                times.first(), times.last());
    return 0;
}
