#pragma once
// The program from its window's creation to its end, once the application
// object exists.

// Shows the one window and runs the event loop until the window closes;
// returns the program's exit code.
int RunMainWindow();

// Sets up an application object the way the program needs it.
class QApplication;
void PrepareApplication(QApplication& application);
