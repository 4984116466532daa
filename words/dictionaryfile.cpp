#include "dictionaryfile.h"

#include "files.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

QString DictionaryFile()
{
    return PreferencesFile(QStringLiteral("glyphtraindictionary.txt"));
}

namespace {

// Calls `word` with the start and length of each line of `text` up to the first
// empty line.
template <class Word>
void forEachWord(const QString &text, Word word)
{
    const QChar *const end = text.constData() + text.size();
    const auto isLineEnd = [](QChar c) { return c == u'\n' || c == u'\r'; };
    for (const QChar *line = text.constData(); line < end;) {
        const QChar *lineEnd = std::find_if(line, end, isLineEnd);
        if (lineEnd == line)
            return;
        word(line, lineEnd - line);
        if (lineEnd + 1 < end && lineEnd[0] == u'\r' && lineEnd[1] == u'\n')
            ++lineEnd;
        line = lineEnd + 1;
    }
}

} // namespace

QStringList WordsOfText(const QString &text)
{
    qsizetype count = 0;
    forEachWord(text, [&count](const QChar *, qsizetype) { ++count; });
    QStringList words;
    words.reserve(count);
    forEachWord(text, [&words](const QChar *word, qsizetype length) {
        words.append(QString::fromRawData(word, length));
    });
    return words;
}

DictionaryRead ReadDictionaryText(const QString &path, QString *text)
{
    text->clear();
    QFile file(path);
    if (!file.exists())
        return DictionaryRead::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return DictionaryRead::Unreadable;
    const qint64 size = file.size();
    // Mapped, the file's bytes are read in place instead of being copied first.
    if (const uchar *bytes = size > 0 ? file.map(0, size) : nullptr) {
        *text = QString::fromUtf8(reinterpret_cast<const char *>(bytes), size);
        return DictionaryRead::Read;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return DictionaryRead::Unreadable;
    *text = QString::fromUtf8(bytes);
    return DictionaryRead::Read;
}

bool WriteDictionary(const QString &path, const QStringList &words)
{
    return WriteTextLines(path, words);
}
