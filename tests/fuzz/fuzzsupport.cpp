/*
 * Shared helpers for the fuzz harnesses: they write an input into a file inside one temporary
 * folder that lasts the whole run, read a file back, split bytes into lines as the data readers
 * do, and take numbers and NUL-ended texts from an input in turn. Any failing file step aborts
 * through FUZZ_CHECK.
 */
#include "fuzzsupport.h"

#include "files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>

namespace Fuzz {

QString fileHolding(const QByteArray &contents, const QString &name)
{
    // One folder for the whole run; a later call with the same name truncates and rewrites the
    // same file.
    static QTemporaryDir folder;
    FUZZ_CHECK(folder.isValid());
    const QString path = QDir(folder.path()).filePath(name);
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(contents) == contents.size());
    return path;
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

QList<QByteArray> linesOf(QByteArray text)
{
    if (text.isEmpty())
        return {};
    // CR LF must become LF before lone CRs do: "a\r\nb" gives "a\nb", two lines, where the other
    // order would give "a\n\nb", with an empty line between them.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    if (text.endsWith('\n'))
        text.chop(1);
    return text.split('\n');
}

bool anyTooLong(const QList<QByteArray> &lines)
{
    return std::any_of(lines.begin(), lines.end(), [](const QByteArray &line) { return line.size() > MaxLineBytes; });
}

qint32 Input::number()
{
    qint32 value = 0;
    // At most four bytes, fewer near the end; the bytes not copied stay 0, so past the end the
    // number is 0.
    const qsizetype count = std::min<qsizetype>(sizeof value, data.size() - at);
    std::memcpy(&value, data.constData() + at, size_t(count));
    at += count;
    return value;
}

QString Input::text()
{
    qsizetype end = data.indexOf('\0', at);
    if (end < 0)
        end = data.size();
    const QString text = QString::fromUtf8(data.constData() + at, end - at);
    // Steps past the NUL, but never past the end, so any later text is empty.
    at = std::min(end + 1, data.size());
    return text;
}

} // namespace Fuzz
