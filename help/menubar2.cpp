/*
 * Builds the Help window's menu bar once, on construction: a File menu holding Quit and Print
 * Help, then an Edit menu.
 */
#include "menubar2.h"

MenuBar2::MenuBar2()
{
    Untitled0();
    Untitled1();
}

void MenuBar2::Untitled0()
{
    const QString file = QStringLiteral("FileMenu");
    // Each item reaches the File menu through the same key, `file`, that this call gives the menu.
    appendMenu(file, QStringLiteral("&File"));
    appendQuit(file, QStringLiteral("FileQuit"), QStringLiteral("&Quit"), QStringLiteral("Cmd+Q"));
    appendCommand(file, QStringLiteral("FilePrintHelp"), QStringLiteral("&Print Help"), QStringLiteral("Cmd+P"));
}

void MenuBar2::Untitled1()
{
    appendEditMenu(QStringLiteral("EditSeparator1"), QStringLiteral("EditSeparator2"));
}
