// Any update document: an element's value is the text between its first start
// tag and the next end tag, the version test accepts the running version with
// any fields after the third, and a shown text is the text's start, cut at a
// character and within its bounds.

#include "fuzzsupport.h"

#include "textfunctions.h"
#include "updatedocument.h"

#include <QStringList>

using namespace UpdateDocument;

namespace {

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
    FUZZ_CHECK(endAt == valueAt + Len(value));
    FUZZ_CHECK(Mid(content, valueAt, Len(value)) == value);
    FUZZ_CHECK(InStr(value, endTag(tagName)) == 0);
}

void checkShown(const QString &text)
{
    const QString shown = shownText(text);
    if (text.size() <= ShownCharacters && text.count(u'\n') < ShownLines) {
        FUZZ_CHECK(shown == text);
        return;
    }
    FUZZ_CHECK(shown.endsWith(u'…'));
    const QString kept = shown.chopped(1);
    FUZZ_CHECK(text.startsWith(kept));
    FUZZ_CHECK(kept.size() <= ShownCharacters);
    FUZZ_CHECK(kept.count(u'\n') < ShownLines);
    FUZZ_CHECK(kept.isEmpty() || !kept.back().isHighSurrogate() || !text[kept.size()].isLowSurrogate());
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
