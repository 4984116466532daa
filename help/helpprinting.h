#pragma once

#include <QString>

#include <functional>

// Prints a text in pages on the printer the player chooses, with a footer on
// every page: the page number and a time stamp. The text is asked for only
// once a printer has been chosen; a cancelled choice prints nothing.
class HelpPrinter
{
public:
    virtual ~HelpPrinter() = default;
    virtual void Print(const std::function<QString()> &text, const QString &timeStamp) = 0;
};

// The real printer lives in the printing back end, a module beside the program
// (pageprinter.h) that is loaded by the first print: starting the game does not
// load the printing libraries. Its one entry point:
using CreateHelpPrinter = HelpPrinter *();
inline constexpr char CreateHelpPrinterSymbol[] = "glyphtrainCreateHelpPrinter";

namespace HelpPrinting {

// Replaces the printer (tests link the back end in); nullptr brings back the
// printing back end.
void setPrinter(HelpPrinter *printer);

} // namespace HelpPrinting

// Prints the text of the Help window's text area on the printer the player
// chooses, with a footer on every page: the page number and the time at which
// printing was asked for. A Help window is opened only once a printer has been
// chosen; whether printed or cancelled, no Help window is open afterwards.
void PrintHelpText();
