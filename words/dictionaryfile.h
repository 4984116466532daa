#pragma once

#include <QString>
#include <QStringList>

// The dictionary file holds the word list, one word per line; an empty line
// ends the list.

QString DictionaryFile();

// The words of a dictionary text: one per line (LF, CRLF or CR), up to the
// first empty line or the end. Each word views `text` instead of copying its
// letters, so that 80,000 words cost one block of memory, not 80,000 small
// ones; a word is valid only while `text`, or a copy of it, lives.
QStringList WordsOfText(const QString &text);

enum class DictionaryRead { Missing, Unreadable, Read };

// Reads the whole file as UTF-8 into `text`.
DictionaryRead ReadDictionaryText(const QString &path, QString *text);

// Writes the words, one per line, replacing the file only once all of it is
// written. False when it could not be written; the old file then stays.
bool WriteDictionary(const QString &path, const QStringList &words);
