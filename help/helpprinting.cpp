#include "helpprinting.h"

#include "backend.h"
#include "help.h"
#include "windowregistry.h"

#include <QDateTime>
#include <QLocale>
#include <QPlainTextEdit>

#include <memory>

namespace {

// Loads the printing back end on the first print. When it cannot be loaded,
// every print ends as a cancelled one.
HelpPrinter *backEnd()
{
    static const std::unique_ptr<HelpPrinter> loaded = [] {
        auto create = reinterpret_cast<CreateHelpPrinter *>(
            ResolveBackEnd("glyphtrain_printing", CreateHelpPrinterSymbol));
        return std::unique_ptr<HelpPrinter>(create ? create() : nullptr);
    }();
    return loaded.get();
}

HelpPrinter *replacement = nullptr;

} // namespace

namespace HelpPrinting {

void setPrinter(HelpPrinter *printer)
{
    replacement = printer;
}

} // namespace HelpPrinting

void PrintHelpText()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    const QString timeStamp = locale.toString(now.time(), QLocale::ShortFormat) + QStringLiteral(", ")
                              + locale.toString(now.date(), QLocale::ShortFormat);

    if (HelpPrinter *printer = replacement ? replacement : backEnd())
        printer->Print([] { return Help::instance()->TextArea1->toPlainText(); }, timeStamp);

    // Only an open window is closed: a cancelled print never makes one.
    if (Help *help = WindowRegistry::find<Help>())
        help->Close();
}
