#include "files.h"

#include "linereader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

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
