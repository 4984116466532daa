// The game's own start-up, exactly as main() runs it, timed offscreen from its
// exec to its main window's first map and first frame (firstframe.h).
#include "firstframe.h"
#include "startup.h"

int main(int argc, char *argv[])
{
    FirstFrameApplication application(argc, argv, QStringLiteral("Glyphtrain"));
    return RunProgram(application);
}
