#include "pagefetcher.h"
#include "pageprinter.h"

#include <QCoreApplication>

extern "C" PageFetcher *glyphtrainCreatePageFetcher();

namespace {

// Tests run from a folder of their own, away from the back-end modules: the
// network and printing back ends are linked in instead.
void useLinkedBackEnds()
{
    PageFetching::setCreator(glyphtrainCreatePageFetcher);
    static PagePrinter printer;
    HelpPrinting::setPrinter(&printer);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(useLinkedBackEnds)
