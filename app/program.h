#pragma once
// The program from its window's creation to its end, once the application
// object exists: the main window, and the growth planner and the comparison
// attached to it.

class QApplication;
class TForm1;

// Sets up an application object the way the program needs it: its title,
// its menu entry's id, the window icon of all its windows.
void PrepareApplication(QApplication& application);

// Gives the main window its way to the growth planner: F2 and the context
// menu, the planner taking the window's settings when it plans.
void AttachGrowthPlanner(TForm1& form);

// Gives the main window its way to the comparison: F3 and the context
// menu's entry after the planner's, the comparison taking the window's
// settings when it runs.
void AttachComparison(TForm1& form);

// Both, the planner's entry first: what the program's main window has.
void AttachCompanionWindows(TForm1& form);

// Shows the main window with its planner and comparison and runs the event
// loop until the window closes; returns the program's exit code.
int RunMainWindow();
