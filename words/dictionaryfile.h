#pragma once

#include "wordrows.h"

#include <QString>

// The dictionary file holds the word list, one word per line; an empty line
// or the end of the file ends the list. Lines may end with LF, CRLF or CR; the
// file is written with LF.

QString DictionaryFile();

enum class DictionaryRead { Missing, Unreadable, Read };

// Reads the words of the file at `path` into `words`; no words unless Read.
// Anything but a regular file, or a line over MaxLineBytes, is Unreadable.
DictionaryRead ReadDictionary(const QString &path, WordRows *words);

// Writes the words, one per line, replacing the file only once all of it is
// written. False, with `whyNot` in words, when it could not be written or
// would not read back as these words (an empty one ends the list); the old
// file then stays.
bool WriteDictionary(const QString &path, const WordRows &words, QString *whyNot = nullptr);

// Whether `word` may join the list: the file holds it as a line of its own,
// so it is not empty, holds no line end and is no longer than MaxLineBytes.
bool FitsTheWordList(const QString &word);
