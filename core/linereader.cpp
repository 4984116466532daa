#include "linereader.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

// What a line-by-line read takes at a time.
constexpr qsizetype BlockBytes = 64 * 1024;
// The largest first read of a kept text: the size a device tells may be wrong.
constexpr qint64 FirstReadBytes = 1024 * 1024;

// Maps the whole pages of a new buffer at once where the system can: a page
// first touched on its own costs much more, above all in a virtual machine,
// and the word list is read before the game's first frame.
void mapPages(QByteArray &buffer)
{
#ifdef Q_OS_LINUX
    const quintptr page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr data = quintptr(buffer.data());
    const quintptr first = (data + page - 1) & ~(page - 1);
    const quintptr last = (data + buffer.size()) & ~(page - 1);
    // An older kernel refuses; the pages are then touched one by one.
    if (last > first)
        madvise(reinterpret_cast<void *>(first), last - first, MADV_POPULATE_WRITE);
#else
    Q_UNUSED(buffer);
#endif
}

} // namespace

LineReader::LineReader(QIODevice *device, qsizetype maxLineBytes, Keep keep)
    : device(device), maxLineBytes(maxLineBytes), keep(keep)
{
    // A file of the size told is taken by one read, with a byte more to see
    // whether it has grown; past that the buffer doubles.
    const qsizetype first = keep == WholeText ? std::clamp<qint64>(device->size(), 0, FirstReadBytes) + 1 : BlockBytes;
    buffer.resize(first);
    if (keep == WholeText)
        mapPages(buffer);
}

LineReader::LineReader(const QByteArray &text) : buffer(text), end(text.size()), atEnd(true) {}

bool LineReader::fill()
{
    if (keep == LineOnly && position > 0) {
        std::memmove(buffer.data(), buffer.constData() + position, end - position);
        end -= position;
        scanned -= position;
        position = 0;
    }
    if (end == buffer.size())
        buffer.resize(std::max(2 * end, BlockBytes));
    const qint64 read = device->read(buffer.data() + end, buffer.size() - end);
    if (read < 0)
        return false;
    atEnd = read == 0;
    end += read;
    return true;
}

QByteArray LineReader::takeText(qsizetype length)
{
    buffer.resize(std::min(length, end));
    buffer.squeeze();
    return std::move(buffer);
}
