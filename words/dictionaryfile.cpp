#include "dictionaryfile.h"

#include "files.h"

#include <QFile>

QString DictionaryFile()
{
    return PreferencesFile(QStringLiteral("glyphtraindictionary.txt"));
}

DictionaryRead ReadDictionary(const QString &path, WordRows *words)
{
    *words = WordRows();
    QFile file(path);
    if (!file.exists())
        return DictionaryRead::Missing;
    if (!OpenRegularFile(&file))
        return DictionaryRead::Unreadable;
    // Line by line: memory follows the words kept, not the size of the file,
    // and nothing after the empty line that ends the list is read.
    LineReader reader(&file);
    QByteArrayView line;
    while (reader.next(&line) && !line.isEmpty())
        words->appendLine(line);
    if (reader.failed()) {
        *words = WordRows();
        return DictionaryRead::Unreadable;
    }
    return DictionaryRead::Read;
}

bool WriteDictionary(const QString &path, const WordRows &words)
{
    return WriteTextFile(path, words.lines());
}
