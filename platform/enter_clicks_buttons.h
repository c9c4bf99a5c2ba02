#pragma once
// Enter on a focused push button clicks it, as Space does: the habit of the
// system the window was built for. Qt clicks a button on Enter only inside a
// dialog, and only a default button.

class QApplication;

namespace platform {

// From here on, Return and the keypad's Enter click the push button that has
// the keyboard focus, in every window of the application.
void ClickFocusedPushButtonsOnEnter(QApplication& application);

}  // namespace platform
