// The game's own start-up, exactly as main() runs it, ending as soon as the
// main window has been shown.
#include "quitwhenshown.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QuitWhenShown quit;
    return RunProgram(application);
}
