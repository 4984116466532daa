#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Prints a text in pages on the printer the player chooses, with a footer on
// every page: the page number and a time stamp. The text is asked for only
// once a printer has been chosen; a cancelled choice prints nothing. The real
// printer is the printing back end (pageprinter.h), loaded by the first print:
// starting the game does not load the printing libraries.
class HelpPrinter
{
public:
    virtual ~HelpPrinter() = default;
    virtual void Print(const std::function<QString()> &text, const QString &timeStamp) = 0;
};

#define GLYPHTRAIN_HELP_PRINTER_IID "glyphtrain.HelpPrinter/1"
Q_DECLARE_INTERFACE(HelpPrinter, GLYPHTRAIN_HELP_PRINTER_IID)

namespace HelpPrinting {

// Prints in place of the printing back end (tests link the back end in);
// nullptr brings the back end back.
void setPrinterStandIn(HelpPrinter *printer);

} // namespace HelpPrinting

// Prints the text of the Help window's text area on the printer the player
// chooses, with a footer on every page: the page number and the time at which
// printing was asked for. A Help window is opened only once a printer has been
// chosen; whether printed or cancelled, no Help window is open afterwards.
// When the printing back end cannot be loaded, the player is told so and a
// Help window stays open as it was.
void PrintHelpText();
