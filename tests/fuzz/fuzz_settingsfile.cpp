// Any settings file: its lines are the text split at LF, CRLF or CR, and none
// when one of them is longer than the readers take; it chooses an option or
// none in each group; and the choices as the window keeps them (one in each
// group) save as four lines and read back the same.

#include "fuzzsupport.h"

#include "files.h"
#include "settingsfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = Fuzz::bytes(data, size);
    const QString path = Fuzz::fileHolding(bytes, QString::fromLatin1(SettingsFile::FileName));
    const QList<QByteArray> fileLines = Fuzz::linesOf(bytes);
    const bool readable = !Fuzz::anyTooLong(fileLines);
    QStringList lines;
    FUZZ_CHECK(ReadTextLines(path, &lines) == readable);
    QStringList expected;
    for (const QByteArray &line : fileLines)
        expected.append(QString::fromUtf8(line));
    FUZZ_CHECK(lines == (readable ? expected : QStringList()));

    SettingsFile::Choices choices = SettingsFile::read(lines);
    FUZZ_CHECK(choices.soundOn == (LineAt(lines, 0) == u"True"));
    for (int *option : {&choices.wordLength, &choices.speed, &choices.turnLength}) {
        FUZZ_CHECK(*option >= -1 && *option <= 2);
        // The window's layout keeps its first button where the file names none.
        *option = std::max(*option, 0);
    }
    const QStringList written = SettingsFile::write(choices);
    FUZZ_CHECK(written.size() == 4);
    FUZZ_CHECK(WriteTextLines(path, written));
    QStringList readBack;
    FUZZ_CHECK(ReadTextLines(path, &readBack));
    FUZZ_CHECK(readBack == written);
    FUZZ_CHECK(SettingsFile::read(readBack) == choices);
    return 0;
}
