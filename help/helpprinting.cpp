#include "helpprinting.h"

#include "backend.h"
#include "help.h"
#include "windowregistry.h"

#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QPlainTextEdit>

namespace {

BackEnd<HelpPrinter> &backEnd()
{
    static BackEnd<HelpPrinter> printing("glyphtrain_printing");
    return printing;
}

} // namespace

namespace HelpPrinting {

void setPrinterStandIn(HelpPrinter *printer)
{
    BackEnd<HelpPrinter>::setStandIn(printer);
}

} // namespace HelpPrinting

void PrintHelpText()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    const QString timeStamp = locale.toString(now.time(), QLocale::ShortFormat) + QStringLiteral(", ")
                              + locale.toString(now.date(), QLocale::ShortFormat);

    HelpPrinter *printer = backEnd().get();
    if (!printer) {
        // Nothing was printed or cancelled: what the player has open stays.
        TellMissingBackEnd(QApplication::activeWindow(),
                           QStringLiteral("Glyphtrain cannot print the help: its printing part could not be loaded."),
                           backEnd().error());
        return;
    }
    printer->Print([] { return Help::instance()->TextArea1->toPlainText(); }, timeStamp);

    // Only an open window is closed: a cancelled print never makes one.
    if (Help *help = WindowRegistry::find<Help>())
        help->Close();
}
