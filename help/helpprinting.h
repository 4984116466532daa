#pragma once

#include <functional>
#include <memory>

class QPrinter;

namespace HelpPrinting {

// Asks the player for a printer: the one chosen, or nullptr when cancelled.
using PrintDialog = std::function<std::unique_ptr<QPrinter>()>;

// Replaces the system's print dialog (tests print to a PDF file or cancel);
// an empty one brings the system's back.
void setPrintDialog(PrintDialog dialog);

} // namespace HelpPrinting

// Prints the text of the Help window's text area on the printer the player
// chooses, with a footer on every page: the page number and the time at which
// printing was asked for. A Help window is opened only once a printer has been
// chosen; whether printed or cancelled, no Help window is open afterwards.
void PrintHelpText();
