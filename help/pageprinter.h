#pragma once

#include "helpprinting.h"

#include <functional>
#include <memory>

class QPrinter;

// The printing back end: pages drawn on a QPrinter chosen in the system's
// print dialog. Built as a module of its own (glyphtrain_printing) and loaded
// by the first print.
class PagePrinter : public HelpPrinter
{
public:
    void Print(const std::function<QString()> &text, const QString &timeStamp) override;
};

namespace HelpPrinting {

// Asks the player for a printer: the one chosen, or nullptr when cancelled.
using PrintDialog = std::function<std::unique_ptr<QPrinter>()>;

// Replaces the system's print dialog (tests print to a PDF file or cancel);
// an empty one brings the system's back.
void setPrintDialog(PrintDialog dialog);

} // namespace HelpPrinting
