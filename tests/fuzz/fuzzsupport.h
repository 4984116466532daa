#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A property that does not hold ends the run as a crash does, so that the
// fuzzer keeps the input that broke it and the replay test fails.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: property does not hold: %s\n", __FILE__, __LINE__,        \
                         #condition);                                                              \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace Fuzz {

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The path of a file named `name` that holds `contents`, in a folder of its
// own that lasts as long as the run.
QString fileHolding(const QByteArray &contents, const QString &name);

// The bytes of the file at `path`.
QByteArray contentsOf(const QString &path);

// The lines of a data file as its readers take them: split at LF, CR LF or
// CR, without their line ends; a line end last in the file adds no line.
QList<QByteArray> linesOf(QByteArray text);

// Whether one of `lines` is longer than the readers take (MaxLineBytes): the
// whole file is then unreadable.
bool anyTooLong(const QList<QByteArray> &lines);

// Takes numbers and texts from the front of a fuzz input in turn; past its end
// numbers are 0 and texts empty.
class Input
{
public:
    explicit Input(QByteArray data) : data(std::move(data)) {}

    qint32 number();
    // The UTF-8 text up to the next NUL byte, or to the end.
    QString text();

private:
    QByteArray data;
    qsizetype at = 0;
};

} // namespace Fuzz
