// Any update document: an element's value is the text between its first start
// tag and the next end tag without the blanks, tabs and line breaks around it,
// the version test accepts the running version with any fields after the
// third, and a shown text is the text's start, cut at a character, at the
// first of its bounds: characters, or lines ended by LF, CR, CR LF, U+2028 or
// U+2029.

#include "fuzzsupport.h"

#include "textfunctions.h"
#include "updatedocument.h"

#include <QStringList>

#include <algorithm>

using namespace UpdateDocument;

namespace {

bool isLayoutSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// The line breaks a label makes in `text`; CR LF is one.
qsizetype lineBreaks(QStringView text)
{
    return text.count(u'\r') + text.count(u'\n') - text.count(u"\r\n") + text.count(QChar::LineSeparator)
           + text.count(QChar::ParagraphSeparator);
}

void checkValue(const QString &content, const QString &tagName)
{
    const QString value = returnValue(content, tagName);
    const QString start = startTag(tagName);
    const qint32 startAt = InStr(content, start);
    if (startAt == 0) {
        FUZZ_CHECK(value.isEmpty());
        return;
    }
    const qint32 valueAt = startAt + Len(start);
    const qint32 endAt = InStr(valueAt, content, endTag(tagName));
    if (endAt == 0) {
        FUZZ_CHECK(value.isEmpty());
        return;
    }
    const QString between = Mid(content, valueAt, endAt - valueAt);
    const qsizetype lead = std::find_if_not(between.begin(), between.end(), isLayoutSpace) - between.begin();
    FUZZ_CHECK(value.isEmpty() || (!isLayoutSpace(value.front()) && !isLayoutSpace(value.back())));
    FUZZ_CHECK(between.mid(lead, value.size()) == value);
    FUZZ_CHECK(std::all_of(between.begin() + lead + value.size(), between.end(), isLayoutSpace));
    FUZZ_CHECK(InStr(value, endTag(tagName)) == 0);
}

void checkShown(const QString &text)
{
    const QString shown = shownText(text);
    if (text.size() <= ShownCharacters && lineBreaks(text) < ShownLines) {
        FUZZ_CHECK(shown == text);
        return;
    }
    FUZZ_CHECK(shown.endsWith(u'…'));
    const QString kept = shown.chopped(1);
    const qsizetype end = kept.size();
    FUZZ_CHECK(end < text.size() && text.startsWith(kept));
    FUZZ_CHECK(end <= ShownCharacters);
    FUZZ_CHECK(lineBreaks(kept) < ShownLines);
    FUZZ_CHECK(kept.isEmpty() || !kept.back().isHighSurrogate() || !text[end].isLowSurrogate());
    // Nothing is cut that both bounds leave room for.
    const bool atLineBound = lineBreaks(QStringView(text).first(end + 1)) == ShownLines;
    const bool atCharacterBound = end == ShownCharacters
                                  || (end == ShownCharacters - 1 && end + 1 < text.size() && text[end].isHighSurrogate()
                                      && text[end + 1].isLowSurrogate());
    FUZZ_CHECK(atLineBound || atCharacterBound);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Input input(Fuzz::bytes(data, size));
    const qint32 major = input.number();
    const qint32 minor = input.number();
    const qint32 bug = input.number();
    const QString tagName = input.text();
    const QString content = input.text();

    for (const QString &name : {QStringLiteral("CurrentVersion"), QStringLiteral("Description"),
                                QStringLiteral("Free"), tagName}) {
        checkValue(content, name);
        checkShown(returnValue(content, name));
    }
    checkShown(content);

    const QString version = returnValue(content, QStringLiteral("CurrentVersion"));
    const QString running = QStringList{Str(major), Str(minor), Str(bug)}.join(u'.');
    FUZZ_CHECK(isCurrentVersion(running, major, minor, bug));
    FUZZ_CHECK(isCurrentVersion(running + u'.' + version, major, minor, bug));
    if (bug < INT32_MAX)
        FUZZ_CHECK(!isCurrentVersion(running, major, minor, bug + 1));
    return 0;
}
