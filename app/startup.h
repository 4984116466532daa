#pragma once

class App;
class QApplication;

// The program from its entry to its end: start-up, the event loop, shut-down.
// Returns the exit status.
int RunProgram(QApplication &application);

// Start-up up to the event loop: the application's menu bar and menu handlers,
// its Open event, then the main window (found, not made twice, when the Open
// event has made it). The program's icon follows the main window's first
// picture.
void StartUp(App &app);

// Releases, in order, the sounds, the windows, the main menu bar and the game
// state. Nothing is written to disk.
void ShutDown();
