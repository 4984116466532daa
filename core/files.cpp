#include "files.h"

#include "linereader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <io.h>
#endif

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

bool ReadTextLines(const QString &path, QStringList *lines, qsizetype maxLines)
{
    lines->clear();
    QFile file(path);
    if (!OpenRegularFile(&file))
        return false;
    if (maxLines <= 0)
        return true;
    LineReader reader(&file, MaxLineBytes);
    const bool read = reader.read([lines, maxLines](QByteArrayView line, qsizetype) {
        lines->append(QString::fromUtf8(line));
        return lines->size() < maxLines;
    });
    if (!read)
        lines->clear();
    return read;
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

// Why a save is refused whose lines would not read back one for one.
const QString LineBreakInLine = QStringLiteral("A line would hold a line break and read back as two.");

// No line of the text, each ended by LF, is longer than the bound.
bool linesWithinBound(QByteArrayView text)
{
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

// Waits until the file's text is on the disk, so that the rename that follows
// never puts a file in place whose text a power cut would lose.
bool syncToDisk(QFile &file)
{
#if defined(Q_OS_UNIX)
    // A file system that cannot sync has nothing to wait for.
    return ::fsync(file.handle()) == 0 || errno == EINVAL;
#elif defined(Q_OS_WIN)
    return ::_commit(file.handle()) == 0;
#else
    return true;
#endif
}

} // namespace

bool WriteTextLines(const QString &path, const QStringList &lines, QString *whyNot)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        if (line.contains(u'\n') || line.contains(u'\r'))
            return failed(whyNot, LineBreakInLine);
        bytes += line.toUtf8();
        bytes += '\n';
    }
    return WriteTextFile(path, bytes, whyNot);
}

bool WriteTextFile(const QString &path, const QByteArray &bytes, QString *whyNot)
{
    // The readers take a CR for a line end.
    if (bytes.contains('\r'))
        return failed(whyNot, LineBreakInLine);
    if (!linesWithinBound(bytes)) {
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

    // The new text goes to a file of its own beside the old one and replaces
    // it at once when whole. Its name tells what it is, so that a save cut
    // short leaves nothing the next start cannot clear (RemoveUnfinishedSaves),
    // and nothing of the player's is ever taken for it.
    QFile file;
    do
        file.setFileName(target + UnfinishedSaveMark + unfinishedSaveKey());
    while (file.exists());
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return failed(whyNot, file.errorString());
    if (existing.exists())
        file.setPermissions(existing.permissions());
    // flush() tells a write that the disk refused (it is full, or the file
    // past the size limit), which the buffered write() does not.
    const bool written = file.write(bytes) == bytes.size() && file.flush() && syncToDisk(file);
    // The system's own words: Qt 6.4 reports a refused write as "Unknown error".
    const QString why = qt_error_string(errno);
    file.close();
    std::error_code renamed;
    if (written)
        std::filesystem::rename(file.fileName().toStdU16String(), target.toStdU16String(), renamed);
    if (!written || renamed) {
        file.remove();
        return failed(whyNot, written ? QString::fromLocal8Bit(renamed.message()) : why);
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
