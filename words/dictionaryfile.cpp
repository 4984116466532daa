/*
 * Finds, reads and writes the dictionary file among the preferences, and checks whether a word can
 * stand as one line of it.
 */
#include "dictionaryfile.h"

#include "files.h"
#include "linereader.h"

#include <QFile>

#include <algorithm>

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

bool WriteDictionary(const QString &path, const WordRows &words, QString *whyNot)
{
    const QByteArray text = words.lines();
    // An empty line ends the list: every word after it would be lost.
    if (text.startsWith('\n') || text.contains("\n\n")) {
        if (whyNot)
            *whyNot = QStringLiteral("An empty word would end the word list early.");
        return false;
    }
    return WriteTextFile(path, text, whyNot);
}

bool FitsTheWordList(const QString &word)
{
    const QByteArray line = word.toUtf8();
    // The limit counts UTF-8 bytes, as the file stores them: 100 two-byte characters make 200
    // bytes.
    return !line.isEmpty() && line.size() <= MaxLineBytes && std::none_of(line.begin(), line.end(), IsLineEnd);
}
