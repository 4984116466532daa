#pragma once

#include <QString>

// The update document is read by plain text search, not parsed: an element is
// the text between the first "<Name>" and the next "</Name>" after it.
namespace UpdateDocument {

// A reply longer than this is no update document: real ones are a few hundred
// bytes.
inline constexpr qsizetype MaxDocumentBytes = 1024 * 1024;

QString startTag(const QString &tagName);
QString endTag(const QString &tagName);

// The text of the first element named `tagName`, without the blanks, tabs
// and line breaks around it (a document laid out on several lines indents its
// elements' texts) and otherwise unchanged; "" when the document lacks the
// element or no end tag follows its start tag.
QString returnValue(const QString &content, const QString &tagName);

// True when the first three fields of `newVersion` ("1.3.0"), read as numbers,
// equal the running version's; fields after the third do not count. Any
// difference, older or newer, means the version is not current.
bool isCurrentVersion(const QString &newVersion, qint32 major, qint32 minor, qint32 bug);

// A text from the document as a dialog shows it: unchanged up to
// ShownCharacters characters and ShownLines lines (ended by any character
// that Qt's text layout breaks a line at: LF, CR, CR LF, U+2028, U+2029,
// U+FDD0 or U+FDD1), cut after them and marked with "…", so that a huge
// element cannot stall the dialog.
inline constexpr qsizetype ShownCharacters = 2000;
inline constexpr qsizetype ShownLines = 30;
// Smaller caps may be given where even these would not fit; with no
// characters left, a text that had any shows as "…".
QString shownText(const QString &text, qsizetype maxLines = ShownLines, qsizetype maxCharacters = ShownCharacters);

} // namespace UpdateDocument
