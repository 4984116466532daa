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
    if (!file.open(QIODevice::ReadOnly))
        return DictionaryRead::Unreadable;
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return DictionaryRead::Unreadable;
    *words = WordRows::fromLines(text);
    return DictionaryRead::Read;
}

bool WriteDictionary(const QString &path, const WordRows &words)
{
    return WriteTextFile(path, words.lines());
}
