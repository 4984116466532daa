#pragma once

#include "helpprinting.h"

#include <functional>
#include <memory>

class QPrinter;

// The printing back end: pages drawn on a QPrinter chosen in the system's
// print dialog. Built as a module of its own (glyphtrain_printing) and loaded
// by the first print.
class PagePrinter : public QObject, public HelpPrinter
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID GLYPHTRAIN_HELP_PRINTER_IID)
    Q_INTERFACES(HelpPrinter)

public:
    void Print(const std::function<QString()> &text, const QString &timeStamp) override;
};

namespace HelpPrinting {

// Asks the player for a printer: the one chosen, or nullptr when cancelled.
using PrintDialog = std::function<std::unique_ptr<QPrinter>()>;

// Asks in place of the system's print dialog (tests print to a PDF file or
// cancel); an empty one brings the system's back.
void setPrintDialogStandIn(PrintDialog dialog);

} // namespace HelpPrinting
