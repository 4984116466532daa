#include "files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

QString PreferencesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString PreferencesFile(const QString &name)
{
    return QDir(PreferencesFolder()).filePath(name);
}

bool OpenRegularFile(QFile *file)
{
    return QFileInfo(file->fileName()).isFile() && file->open(QIODevice::ReadOnly);
}

namespace {

// The lines of a device one at a time, read in blocks, so that memory stays
// within a block and the longest line allowed, whatever the file holds.
class LineReader
{
public:
    explicit LineReader(QIODevice *device) : device(device) {}

    // The next line without its line end (LF, CRLF or CR), valid until the
    // next call. False at the end, and on a read error or a line over
    // MaxLineBytes, which failed() then tells.
    bool next(QByteArrayView *line);
    bool failed() const { return failure; }

private:
    bool fill();

    QIODevice *device;
    QByteArray buffer;
    qsizetype position = 0;
    bool atEnd = false;
    bool failure = false;
};

} // namespace

bool LineReader::next(QByteArrayView *line)
{
    const auto isLineEnd = [](char c) { return c == '\n' || c == '\r'; };
    while (!failure) {
        const char *const begin = buffer.constData() + position;
        const char *const end = buffer.constData() + buffer.size();
        const char *const lineEnd = std::find_if(begin, end, isLineEnd);
        // A CR last in the block may be the first half of a CRLF.
        const bool complete = lineEnd != end && (lineEnd + 1 < end || *lineEnd == '\n' || atEnd);
        if (complete || (atEnd && begin != end)) {
            if (lineEnd - begin > MaxLineBytes) {
                failure = true;
                break;
            }
            *line = QByteArrayView(begin, lineEnd);
            position = lineEnd - buffer.constData();
            if (lineEnd != end)
                position += lineEnd + 1 < end && lineEnd[0] == '\r' && lineEnd[1] == '\n' ? 2 : 1;
            return true;
        }
        if (atEnd)
            break;
        if (end - begin > MaxLineBytes + 1)
            failure = true;
        else
            failure = !fill();
    }
    *line = QByteArrayView();
    return false;
}

bool LineReader::fill()
{
    constexpr qsizetype BlockBytes = 64 * 1024;
    buffer.remove(0, position);
    position = 0;
    const qsizetype kept = buffer.size();
    buffer.resize(kept + BlockBytes);
    const qint64 read = device->read(buffer.data() + kept, BlockBytes);
    buffer.resize(kept + std::max<qint64>(read, 0));
    atEnd = read == 0;
    return read >= 0;
}

bool ReadTextLines(const QString &path, QStringList *lines, qsizetype maxLines)
{
    lines->clear();
    QFile file(path);
    if (!OpenRegularFile(&file))
        return false;
    LineReader reader(&file);
    QByteArrayView line;
    while (lines->size() < maxLines && reader.next(&line))
        lines->append(QString::fromUtf8(line));
    if (reader.failed())
        lines->clear();
    return !reader.failed();
}

LoadedLines LoadTextLines(const QString &path, qsizetype maxLines, const QStringList &defaults)
{
    if (!QFileInfo::exists(path))
        WriteTextLines(path, defaults);
    LoadedLines loaded;
    if (ReadTextLines(path, &loaded.lines, maxLines))
        loaded.mayOverwrite = true;
    else
        loaded = {defaults, !QFileInfo::exists(path)};
    return loaded;
}

QString LineAt(const QStringList &lines, qsizetype index)
{
    return index >= 0 && index < lines.size() ? lines.at(index) : QString();
}

bool WriteTextLines(const QString &path, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    return WriteTextFile(path, bytes);
}

bool WriteTextFile(const QString &path, const QByteArray &bytes)
{
    // A save through a link to a device would put a file in its place.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile())
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Qt 6.4's commit() reports success even when its last flush fails (a full
    // disk), and then replaces the old file with a cut-off one: flush first.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
