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
    if (!OpenRegularFile(&file) || !WordRows::read(&file, MaxLineBytes, words))
        return DictionaryRead::Unreadable;
    return DictionaryRead::Read;
}

bool WriteDictionary(const QString &path, const WordRows &words)
{
    return WriteTextFile(path, words.lines());
}
