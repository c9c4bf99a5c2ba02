// "Optimalizuj".

#include "main_window.h"

// Starts a run on its own thread; the window's side of it is to come.
void TForm1::BitBtn1Click(QObject*) {}
