#include "files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

// What stands between a file's name and the key of its new text's name.
const QString UnfinishedSaveMark = QStringLiteral(".saving-");
constexpr qsizetype UnfinishedSaveKeyLength = 6;

bool failed(QString *whyNot, const QString &why)
{
    if (whyNot)
        *whyNot = why;
    return false;
}

bool failed(QString *whyNot, int error)
{
    return failed(whyNot, QString::fromLocal8Bit(std::strerror(error)));
}

// The text reads back as the lines it holds: LF ends each, no CR stands in one
// (the readers take it for a line end), and none is longer than the bound.
bool readsBackLineForLine(QByteArrayView text)
{
    if (!text.isEmpty() && std::memchr(text.data(), '\r', size_t(text.size())))
        return false;
    // From a line's start, the last LF within reach ends the lines in reach.
    const char *start = text.begin();
    while (text.end() - start > MaxLineBytes) {
        const auto reach = std::make_reverse_iterator(start + MaxLineBytes + 1);
        const auto lineEnd = std::find(reach, std::make_reverse_iterator(start), '\n');
        if (lineEnd.base() == start)
            return false;
        start = lineEnd.base();
    }
    return true;
}

// The file a save of `path` replaces: a link leads to the file it names.
// Empty for a chain of links that never ends.
QString saveTarget(const QString &path)
{
    QString target = path;
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo link(target);
        if (!link.isSymLink())
            return target;
        target = link.symLinkTarget();
    }
    return QString();
}

QString unfinishedSaveKey()
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString key;
    for (qsizetype i = 0; i < UnfinishedSaveKeyLength; ++i)
        key += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
    return key;
}

// The name beside `target` for its new text, known for what it is should a
// kill leave it there: "glyphtrainscores.txt.saving-Ab3dE9".
QByteArray newTextName(const QString &target)
{
    return QFile::encodeName(target + UnfinishedSaveMark + unfinishedSaveKey());
}

// A new file named beside `target`; false, with errno, when none can be made.
bool createNamed(const QString &target, int *fd, QByteArray *name)
{
    do {
        *name = newTextName(target);
        *fd = ::open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (*fd < 0 && errno == EEXIST);
    if (*fd < 0)
        name->clear();
    return *fd >= 0;
}

// Gives the unnamed file `fd` its name beside `target`.
bool linkNamed(int fd, const QString &target, QByteArray *name)
{
    const QByteArray open = "/proc/self/fd/" + QByteArray::number(fd);
    do {
        *name = newTextName(target);
        if (::linkat(AT_FDCWD, open.constData(), AT_FDCWD, name->constData(), AT_SYMLINK_FOLLOW) == 0)
            return true;
    } while (errno == EEXIST);
    name->clear();
    return false;
}

bool writeAll(int fd, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t written = ::write(fd, bytes.data(), size_t(bytes.size()));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

bool syncData(int fd)
{
#if defined(_POSIX_SYNCHRONIZED_IO) && _POSIX_SYNCHRONIZED_IO > 0
    const int synced = ::fdatasync(fd);
#else
    const int synced = ::fsync(fd);
#endif
    // A file system that cannot sync has nothing to wait for.
    return synced == 0 || errno == EINVAL;
}

} // namespace

bool WriteTextLines(const QString &path, const QStringList &lines, QString *whyNot)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        if (line.contains(u'\n') || line.contains(u'\r'))
            return failed(whyNot, QStringLiteral("A line would hold a line break and read back as two."));
        bytes += line.toUtf8();
        bytes += '\n';
    }
    return WriteTextFile(path, bytes, whyNot);
}

bool WriteTextFile(const QString &path, const QByteArray &bytes, QString *whyNot)
{
    if (!readsBackLineForLine(bytes)) {
        return failed(whyNot, QStringLiteral("A line would be longer than the game reads (%1 KiB), and the whole "
                                             "file would be unreadable.")
                                  .arg(MaxLineBytes / 1024));
    }
    const QString target = saveTarget(path);
    const QFileInfo existing(target);
    // A save through a link to a device would put a file in its place.
    if (target.isEmpty() || (existing.exists() && !existing.isFile()))
        return failed(whyNot, QStringLiteral("Something other than a plain file has its name."));
    const QString folder = existing.absolutePath();
    if (!QDir().mkpath(folder))
        return failed(whyNot, QStringLiteral("The folder %1 could not be made.").arg(folder));

    // The new text goes to a file of its own and replaces the old file at
    // once. Where the system allows, that file has no name until its text is
    // whole, so a kill while it is written leaves nothing.
    const QByteArray targetName = QFile::encodeName(target);
    QByteArray newName;
    int fd = -1;
#ifdef O_TMPFILE
    fd = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
#endif
    if (fd < 0 && !createNamed(target, &fd, &newName))
        return failed(whyNot, errno);
    // The file keeps the permissions it had.
    struct stat old;
    if (::stat(targetName.constData(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);
    bool saved = writeAll(fd, bytes) && syncData(fd) && (!newName.isEmpty() || linkNamed(fd, target, &newName));
    int error = errno;
    if (::close(fd) != 0 && saved) {
        saved = false;
        error = errno;
    }
    if (saved && ::rename(newName.constData(), targetName.constData()) != 0) {
        saved = false;
        error = errno;
    }
    if (!saved) {
        if (!newName.isEmpty())
            ::unlink(newName.constData());
        return failed(whyNot, error);
    }
    return true;
}

QString UnreadableFileKept()
{
    return QStringLiteral("The file there could not be read when the game started, so it is kept as it is.");
}

void RemoveUnfinishedSaves(const QString &path)
{
    const QString target = saveTarget(path);
    if (target.isEmpty())
        return;
    const QFileInfo file(target);
    const QString prefix = file.fileName() + UnfinishedSaveMark;
    QDir folder = file.absoluteDir();
    const auto isKeyCharacter = [](QChar c) { return c.unicode() < 0x80 && c.isLetterOrNumber(); };
    const QStringList named{prefix + QStringLiteral("*")};
    for (const QFileInfo &entry : folder.entryInfoList(named, QDir::Files | QDir::Hidden | QDir::System)) {
        const QString key = entry.fileName().mid(prefix.size());
        const bool ours = key.size() == UnfinishedSaveKeyLength && std::all_of(key.begin(), key.end(), isKeyCharacter);
        if (ours && !entry.isSymLink() && entry.isFile())
            folder.remove(entry.fileName());
    }
}
