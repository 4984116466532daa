/*
 * Loads the help text from the program's resources and shows it in a window whose menu can print
 * it. The constructor sets the menu bar and window size, then places the text area in the content
 * area, then registers the print command.
 */
#include "help.h"

#include "helpprinting.h"
#include "menubar2.h"

#include <QFile>
#include <QMenuBar>
#include <QPlainTextEdit>

QString HelpText()
{
    QFile file(QStringLiteral(":/helptext.txt"));
    // A resource that cannot be opened gives an empty string, and the window opens with an empty
    // text area.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

Help::Help()
{
    setObjectName(QStringLiteral("Help"));
    Layout();
    CreateControls();
    AddMenuHandlers();
}

void Help::Layout()
{
    auto *bar = new QMenuBar(this);
    MenuBar2::instance()->attachTo(bar);
    setMenuBar(bar);
    setWindowSettings(QStringLiteral("Help"), 396, 285, CloseBox);
}

void Help::CreateControls()
{
    TextArea1 = place(new QPlainTextEdit(contentArea()), "TextArea1", {20, 20, 356, 245});
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextArea1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves the focus on instead of typing a tab character.
    TextArea1->setTabChangesFocus(true);
    // A lone CR ends a paragraph here, so CR CR shows one empty line between paragraphs.
    TextArea1->setPlainText(HelpText());
    TextArea1->setFocus();
}

void Help::AddMenuHandlers()
{
    AddMenuHandler(QStringLiteral("FilePrintHelp"), [this] { return _FilePrintHelp_Action(); });
}

bool Help::_FilePrintHelp_Action()
{
    PrintHelpText();
    return true;
}
