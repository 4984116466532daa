#include "dictionaryfile.h"

#include "files.h"

#include <QFile>

#include <algorithm>

QString DictionaryFile()
{
    return PreferencesFile(QStringLiteral("glyphtraindictionary.txt"));
}

namespace {

// Where the word list in `text` ends: at its first empty line, or at its end.
// Carried from block to block: the length of the line being read and whether
// the last byte was a CR, whose LF may come with the next block. -1 once a line
// is longer than any a word list holds.
struct ListEnd
{
    qsizetype lineBytes = 0;
    bool afterCR = false;

    qsizetype find(const QByteArray &text, qsizetype from)
    {
        const char *const bytes = text.constData();
        for (qsizetype i = from; i < text.size(); ++i) {
            const char c = bytes[i];
            if (c == '\n' && afterCR) {
                afterCR = false;
            } else if (c == '\n' || c == '\r') {
                if (lineBytes == 0)
                    return i;
                lineBytes = 0;
                afterCR = c == '\r';
            } else {
                afterCR = false;
                if (++lineBytes > MaxLineBytes)
                    return -1;
            }
        }
        return text.size();
    }
};

} // namespace

DictionaryRead ReadDictionary(const QString &path, WordRows *words)
{
    *words = WordRows();
    QFile file(path);
    if (!file.exists())
        return DictionaryRead::Missing;
    if (!OpenRegularFile(&file))
        return DictionaryRead::Unreadable;
    // Block by block up to the empty line that ends the list: memory follows
    // the words kept, not the size of the file, and nothing after is read.
    constexpr qsizetype BlockBytes = 64 * 1024;
    QByteArray text;
    ListEnd listEnd;
    for (qsizetype end = 0;;) {
        // Grown by doubling: Qt 6.4 grows a byte array by just what is added.
        if (text.capacity() < end + BlockBytes)
            text.reserve(std::max(2 * text.capacity(), end + BlockBytes));
        text.resize(end + BlockBytes);
        const qint64 read = file.read(text.data() + end, BlockBytes);
        if (read < 0)
            return DictionaryRead::Unreadable;
        text.resize(end + read);
        if (read == 0)
            break;
        end = listEnd.find(text, end);
        if (end < 0)
            return DictionaryRead::Unreadable;
        if (end < text.size()) {
            text.truncate(end);
            break;
        }
    }
    *words = WordRows::fromLines(text);
    return DictionaryRead::Read;
}

bool WriteDictionary(const QString &path, const WordRows &words)
{
    return WriteTextFile(path, words.lines());
}
