#include "updatedocument.h"

#include "textfunctions.h"

#include <algorithm>

namespace UpdateDocument {

QString startTag(const QString &tagName)
{
    return u'<' + tagName + u'>';
}

QString endTag(const QString &tagName)
{
    return QStringLiteral("</") + tagName + u'>';
}

namespace {

// The white space that indents a pretty-printed document: blanks, tabs and
// line breaks.
bool isLayoutSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

} // namespace

QString returnValue(const QString &content, const QString &tagName)
{
    const QString start = startTag(tagName);
    const qint32 startAt = InStr(content, start);
    if (startAt == 0)
        return QString();
    const qint32 textAt = startAt + Len(start);
    const qint32 endAt = InStr(textAt, content, endTag(tagName));
    if (endAt == 0)
        return QString();
    qsizetype first = textAt - 1;
    qsizetype end = endAt - 1;
    while (first < end && isLayoutSpace(content[first]))
        ++first;
    while (end > first && isLayoutSpace(content[end - 1]))
        --end;
    return content.mid(first, end - first);
}

bool isCurrentVersion(const QString &newVersion, qint32 major, qint32 minor, qint32 bug)
{
    const qint32 running[] = {major, minor, bug};
    for (qint32 field = 1; field <= 3; ++field) {
        if (Val(NthField(newVersion, QStringLiteral("."), field)) != running[field - 1])
            return false;
    }
    return true;
}

QString shownText(const QString &text, qsizetype maxLines, qsizetype maxCharacters)
{
    qsizetype end = std::min(text.size(), maxCharacters);
    qsizetype lines = 1;
    for (qsizetype i = 0; i < end; ++i) {
        // Every break that Qt's text layout makes counts; CR LF is one.
        // U+FDD0 and U+FDD1 stand for the start and end of a frame there.
        const QChar c = text[i];
        const bool lineBreak = c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
                               || c == u'\ufdd0' || c == u'\ufdd1'
                               || (c == u'\n' && (i == 0 || text[i - 1] != u'\r'));
        if (lineBreak && ++lines > maxLines)
            end = i;
    }
    if (end == text.size())
        return text;
    // A character written as two UTF-16 halves goes whole or not at all.
    if (end > 0 && text[end - 1].isHighSurrogate() && text[end].isLowSurrogate())
        --end;
    return text.left(end) + u'…';
}

} // namespace UpdateDocument
